#pragma once
// The screen that shows the pad-help overlay (the cover): the overlay asks it to close the overlay when
// touched.

class PadHelpOwner {
public:
    virtual void closeHelp() = 0;

protected:
    ~PadHelpOwner() = default;
};
