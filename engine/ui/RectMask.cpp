#include "engine/ui/RectMask.h"

namespace engine::ui {

BW_REGISTER_TYPE(RectMask)

}  // namespace engine::ui
