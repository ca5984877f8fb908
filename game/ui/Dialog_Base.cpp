#include "game/ui/Dialog_Base.h"
