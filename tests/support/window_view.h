#pragma once

#include "engine/colors.h"
#include "engine/control.h"

#include <string>

namespace physics {

// What a pupil can tell about a control, read from the in-memory window or the real one.
class WindowView {
public:
    virtual ~WindowView() = default;
    virtual bool visible(Control control) const = 0;
    virtual bool enabled(Control control) const = 0;  // usable: its frame enabled too
    virtual std::string caption(Control control) const = 0;
    virtual Rgb backColor(Control control) const = 0;
    virtual bool selected(Control control) const = 0;
    // The picture the pupil sees in the picture area.
    virtual int pictureSeen() const = 0;
};

} // namespace physics
