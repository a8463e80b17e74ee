#pragma once

// The stray lives with the other animals of the streets.
#include "game/npc/StrayPet.h"
