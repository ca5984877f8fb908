#pragma once
#include "engine/core/Component.h"

namespace brawler {

// The common base of a dialog component; it carries nothing of its own.
class Dialog_Base : public engine::Component {};

} // namespace brawler
