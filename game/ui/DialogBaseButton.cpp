#include "game/ui/DialogBaseButton.h"
