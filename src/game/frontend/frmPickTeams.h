#pragma once
// Team picking for an exhibition: eight team panels (paged when the league has more), two
// banners, "Next" and "Back". Clicks fill the visitors first, then the home team, alternately.
#include "game/frontend/FrontEnd.h"

#include "platform/Database.h"

#include <array>

namespace torq {

class frmPickTeams : public FrontEndForm {
public:
    static constexpr int Panels = 8;
    frmPickTeams();
    void Open() override;

    void LoadPictures();
    void ShowPage(size_t first);
    void PicTeamImg_Click(int index);
    void SlideLable(const std::string& teamName, int lableNumber);

    platform::ui::Panel& PicTeamImg(int index) { return *panels_[static_cast<size_t>(index)]; }
    platform::ui::Panel& HomeLabel() { return *home_; }
    platform::ui::Panel& VisitorLabel() { return *visitor_; }
    platform::ui::Panel& FirstPage() { return *first_; }
    platform::ui::Panel& NextPage() { return *more_; }
    platform::ui::Panel& NextButton() { return *next_; }
    int PickSide = 0;

private:
    platform::Recordset teams_;
    size_t pageStart_ = 0;
    std::array<platform::ui::Panel*, Panels> panels_{};
    std::array<std::string, Panels> smallNames_{};
    platform::ui::Panel *home_ = nullptr, *visitor_ = nullptr, *first_ = nullptr, *more_ = nullptr,
                        *next_ = nullptr;
};

} // namespace torq
