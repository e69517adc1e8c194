#pragma once
// The fixture of the host's buttons: the front end's fixture, with the game started afresh on a host that
// lacks some methods or answers its queries as a case says, and the buttons found on the running cover.

#include "engine/services/SettingsStore.h"
#include "engine/ui/widgets/Button.h"
#include "frontend/CoverScene.h"
#include "tests/frontend/FrontEndTest.h"

#include <functional>
#include <vector>

namespace testsupport {

class PromoTest : public FrontEndTest {
protected:
    struct Answer {
        const platform::HostMethod& method;
        int answer;
    };

    // A new player's game on a host with every game method but `missing`, answering as `answers` say, on a
    // surface of that size.
    void startOnHost(const std::vector<const platform::HostMethod*>& missing,
                     const std::vector<Answer>& answers = {}, Surface surface = {}) {
        stopGame();
        _host = platform::RecordingHost();
        for (const platform::HostMethod& method : platform::methods::ALL) {
            const bool lacked =
                std::any_of(missing.begin(), missing.end(),
                            [&](const platform::HostMethod* m) { return m->method == method.method; });
            if (!lacked) {
                _host.provide(method.method);
            }
        }
        for (const Answer& answer : answers) {
            _host.provide(answer.method.method, answer.answer);
        }
        startOver(surface);
    }

    // A new cover, as a player gets one: through the shop and its back button.
    static void nextCover() {
        press(CoverScene::SHOP_TAG);
        press(BaseUIScene::BACK_TAG);
        ASSERT_EQ(sceneName(), "cover");
    }

    // The button of that tag in the running scene's layer of type `Layer`; null when there is none.
    template <class Layer> static eng::ui::Button* buttonOf(int tag) {
        for (const eng::RefPtr<eng::Node>& child : scene()->getChildren()) {
            if (dynamic_cast<Layer*>(child.get()) != nullptr) {
                return dynamic_cast<eng::ui::Button*>(child->getChildByTag(tag));
            }
        }
        return nullptr;
    }

    int hostCalls(const platform::HostMethod& method) const {
        return static_cast<int>(
            std::count_if(_host.calls().begin(), _host.calls().end(),
                          [&](const platform::HostCall& call) { return call.method == method.method.name; }));
    }

    // The saved data as it stands on disk.
    std::string savedFile() const { return data().read(eng::SettingsStore::FILE_NAME); }
};

} // namespace testsupport
