#pragma once
// The splash picture with the version; a click or the space bar opens the title.
#include "game/frontend/FrontEnd.h"

namespace torq {

class frmSplash : public FrontEndForm {
public:
    static constexpr int MajorVersion = 1, MinorVersion = 0;
    frmSplash();
    void Open() override;

private:
    void GoToTitle();
};

frmSplash& SplashForm();

} // namespace torq
