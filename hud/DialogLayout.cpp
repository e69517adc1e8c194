#include "hud/DialogLayout.h"

#include "data/SpriteData.h"
#include "engine/core/Log.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/widgets/LayoutReader.h"

namespace DialogLayout {

eng::ui::Widget* addTo(eng::Layer* dialog, const char* file) {
    // A dialog over a run takes the keyboard and pad focus from what it covers.
    dialog->setModal(true);
    // The run's jump taps and presses come quickly: those that land just after a dialog shows were meant for
    // the run, not for a button that spends a feather or leaves the run.
    dialog->setSettlingTime(SETTLING_SECONDS);
    eng::ui::Widget* root = eng::ui::LayoutReader::load(file);
    if (!root) {
        return nullptr;
    }
    dialog->addChild(root);
    // Laid out for 960 units around their middle: half the extra visible width centres them on a wider
    // or narrower field (the whole of it would push them off a 4:3 screen).
    SpriteData::AddNodeX(root, 0.5f);
    return root;
}

eng::ui::Widget* findTagged(eng::Node* root, int tag, const char* file) {
    eng::ui::Widget* widget = root ? eng::ui::findWidgetByTag(root, tag) : nullptr;
    if (!widget && root) {
        eng::logWarning("%s: no widget with tag %d", file, tag);
    }
    return widget;
}

eng::ui::Widget* attach(eng::Node* root, int tag, const char* file,
                        eng::ui::Widget::TouchEventCallback callback) {
    eng::ui::Widget* widget = findTagged(root, tag, file);
    if (widget) {
        widget->addTouchEventListener(std::move(callback));
    }
    return widget;
}

void makeFirstFocus(eng::ui::Widget* button) {
    if (auto* focusable = dynamic_cast<eng::Focusable*>(button)) {
        focusable->setFirstFocus(true);
    }
}

void pressSessionButton(const eng::Node& dialog, const char* dialogName,
                        std::span<const SessionButton> buttons, const eng::ui::Widget& sender,
                        eng::ui::TouchEventType type, const char* unknownTagLine) {
    if (type != eng::ui::TouchEventType::Ended) {
        return;
    }
    RunSession* session = RunSession::of(dialog, dialogName);
    if (!session) {
        return;
    }
    for (const SessionButton& button : buttons) {
        if (button.tag == sender.getTag()) {
            (session->*button.action)();
            return;
        }
    }
    eng::logWarning("%s", unknownTagLine);
}

} // namespace DialogLayout
