#pragma once
// A bar picture shown filled to a percentage: only the filled part is drawn, growing from the left (or
// from the right). Its size is the whole picture's.

#include "engine/ui/Picture.h"
#include "engine/ui/widgets/Widget.h"

#include <string>

namespace eng::ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LeftToRight, RightToLeft };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& file, float percent = 0);
    bool init() override;
    bool init(const std::string& file, float percent);

    // A picture that cannot be read leaves the bar blank (one log line names the file).
    void loadTexture(const std::string& file);
    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    LoadingBar() = default;

protected:
    ~LoadingBar() override = default;

private:
    float filledWidth() const { return _bar.getSize().width * _percent / 100; }
    void showFilledPart();

    Picture _bar;
    float _percent = 0;
    Direction _direction = Direction::LeftToRight;
};

} // namespace eng::ui
