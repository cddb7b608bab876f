#pragma once

#include "framework/ParameterChangeListener.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace Moxel {

class CView;

/// [gui] Listens to parameters on behalf of a view and passes their changes on in the view's own thread: at once when
/// they happen there, otherwise by way of `CView::requestUpdate`. Other threads only ever raise two flags, so they
/// never meet a view that is being drawn or destroyed.
class ParameterRelay {
public:
    ParameterRelay(CView& view, ParameterChangeListener& target);
    ~ParameterRelay();
    ParameterRelay(const ParameterRelay&) = delete;
    ParameterRelay& operator=(const ParameterRelay&) = delete;

    /// Tells the target at once. Null is ignored; each call is undone by one `remove`.
    void add(ParameterProperty* parameter);
    void remove(ParameterProperty* parameter);

    /// Passes on what other threads have changed; each parameter once, however often it changed.
    void deliverPending();

    /// Leaves every parameter alone until `resume`.
    void suspend();
    /// Makes the calling thread the view's own and catches up with what was missed.
    void resume();

private:
    class Link;

    CView& view;
    ParameterChangeListener& target;
    std::vector<std::unique_ptr<Link>> links;
    std::atomic<std::uint32_t> viewThread;
    bool suspended = false;
};

}  // namespace Moxel
