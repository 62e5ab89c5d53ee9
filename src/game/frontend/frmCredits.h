#pragma once
// The closing credits: a click or any key ends the program.
#include "game/frontend/FrontEnd.h"

namespace torq {

class frmCredits : public FrontEndForm {
public:
    frmCredits();
    void Open() override;
};

} // namespace torq
