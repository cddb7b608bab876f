#pragma once

#include "gui/CView.h"
#include "gui/controls/ParameterRelay.h"

namespace Moxel {

/// [gui] Lets a view class follow parameters: derive from `ParameterFollower<CViewContainer>` in place of
/// `CViewContainer`, call `follow` and override `parameterChanged`, which then always runs on the GUI thread: at once
/// for a change made there, on the next idle tick for any other. Never hand a view to `addListener` yourself.
///
/// A view that has been taken out of its tree follows nothing, so it may outlive the parameters; it catches up when it
/// is attached again. A copy follows nothing either.
template <class View>
class ParameterFollower : public View, public ParameterChangeListener {
public:
    using View::View;
    ParameterFollower(const ParameterFollower& other) : View(other), ParameterChangeListener() {}

    bool attached(CView* container) override {
        const bool joined = View::attached(container);
        if (joined)
            relay.resume();
        return joined;
    }

    bool removed(CView* container) override {
        const bool left = View::removed(container);
        if (left)
            relay.suspend();
        return left;
    }

protected:
    /// Calls `parameterChanged` now and after every change. Null is ignored. Ends by itself with the view.
    void follow(ParameterProperty* followed) { relay.add(followed); }
    void unfollow(ParameterProperty* followed) { relay.remove(followed); }

    void onUpdateRequested() override {
        relay.deliverPending();
        View::onUpdateRequested();
    }

private:
    ParameterRelay relay{*this, *this};
};

}  // namespace Moxel
