#include "game/voyage/StoreReturn.h"

namespace starhop {

void StoreReturn::Reopen() {
    if (!Pending) return;
    Pending->StorePopup();
    Pending = engine::Ref<StoppingStore>();
}

}  // namespace starhop
