#pragma once
// The cover's rocking "more" button, which hands over to the host's promotion page. The host decides
// whether it shows and what it wears: it names the first day the button may show (its open day) and a
// package type that picks the picture. Both are asked once, on the first cover, and kept; today's date is
// read from the engine clock each time the button is offered. A touch keeps the host's exit dialog away,
// stops the music (the next cover starts it again) and opens the host's page.

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/ui/widgets/Widget.h"

class UIDtBtn : public eng::Layer {
public:
    // Offers the button on `scene` (the cover): added at z 100 when today has reached the open day.
    static void PopDating(eng::Scene* scene);
    // Ask the host for the open day and the package type, unless it was asked already.
    static void getShowTime();
    static void getPkgType();
    // Forwards to the host's method of that name.
    static void disableExitDialog(int flag);

    // The host's answers (-1 until it is asked) and today as yyyymmdd.
    static int getOpenDay() { return openDay; }
    static int getPackageType() { return packageType; }
    static int getToday() { return today; }
    // Forgets the host's answers, so the next cover asks again: the embedding's shutdown ends the game,
    // and a game started afresh is asked afresh.
    static void forgetHostAnswers();

    static UIDtBtn* create();
    // The button, unless today is before the open day (the layer then stays empty).
    bool init() override;
    // The button (104), on touch ended.
    void BtnClickCallBack(eng::ui::Widget* sender, eng::ui::TouchEventType type);

    static constexpr int BUTTON_TAG = 104;
    static constexpr int LAYER_Z_ORDER = 100;
    static constexpr int BUTTON_Z_ORDER = 110;
    static constexpr const char* DEFAULT_PICTURE = "gmore/dt/button5.dravk";
    static constexpr const char* TYPE_1_PICTURE = "gmore/dt/more.dravk";
    static constexpr const char* TYPE_2_PICTURE = "gmore/dt/more_vask.dravk";
    static constexpr const char* PROMOTION_PAGE = "VDX_APP";

protected:
    ~UIDtBtn() override = default;

private:
    static int openDay;
    static int today;
    static int packageType;
};
