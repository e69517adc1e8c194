#pragma once
// Tells the player on screen what becomes of their progress: when saving fails (a full disk), when it
// works again, and when this copy of the game plays without saving (another copy saves in the data
// folder, or the embedder turned saving off). Once a frame it looks at the settings store's saving state
// and shows a notice for each change, over whatever screen runs (it is the director's overlay); while the
// copy plays without saving, a small mark stays in a corner, so no player takes a long session for a
// saved one.

#include "engine/services/SettingsStore.h"
#include "engine/ui/NoticeLayer.h"

class SavingNotices : public eng::NoticeLayer {
public:
    static constexpr const char* SAVE_FAILED_PICTURE = "ui/notice/save_failed.png";
    static constexpr const char* SAVE_WORKS_PICTURE = "ui/notice/save_works.png";
    static constexpr const char* NOT_SAVING_PICTURE = "ui/notice/not_saving.png";
    // The mark that stays in a corner for as long as this copy plays without saving.
    static constexpr const char* NOT_SAVING_MARK = "ui/notice/not_saving_mark.png";
    static constexpr float SAVE_FAILED_SECONDS = 4;
    static constexpr float SAVE_WORKS_SECONDS = 3;
    static constexpr float NOT_SAVING_SECONDS = 6;

    static SavingNotices* create();

    void update(float dt) override;

protected:
    ~SavingNotices() override = default;

private:
    eng::SavingState _seen = eng::SavingState::SAVING;
};
