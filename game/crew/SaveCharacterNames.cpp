#include "game/crew/SaveCharacterNames.h"
