/*
 * Copies one label's text and colour onto another every frame.
 */
#include "game/voyage/ResourceEcho.h"

namespace starhop {

void ResourceEcho::LateUpdate() {
    Target->text = Prefix + Source->text;
    Target->color = Source->color;
}

}  // namespace starhop
