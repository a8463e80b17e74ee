#include "game/ui/ToDoPanel.h"

namespace game {

BW_REGISTER_TYPE(ToDoPanel)

}  // namespace game
