#include "game/crew/textTest.h"
