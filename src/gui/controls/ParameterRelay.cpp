#include "gui/controls/ParameterRelay.h"

#include "CORE/Threads.h"
#include "framework/ParameterProperty.h"
#include "gui/CView.h"

#include <algorithm>

namespace Moxel {

/// The listener that one parameter knows.
class ParameterRelay::Link final : public ParameterChangeListener {
public:
    Link(ParameterRelay& relay, ParameterProperty& parameter) : parameter(parameter), relay(relay) {}

    void connect() { parameter.addListener(this, false); }
    void disconnect() { parameter.removeListener(this); }

    /// [any]
    void parameterChanged(ParameterProperty* source) override {
        if (Core::currentThreadId() == relay.viewThread.load(std::memory_order_relaxed)) {
            relay.target.parameterChanged(source);  // may delete this link
            return;
        }
        changed.store(true, std::memory_order_release);
        relay.view.requestUpdate();
    }

    ParameterProperty& parameter;
    std::atomic<bool> changed{false};

private:
    ParameterRelay& relay;
};

ParameterRelay::ParameterRelay(CView& view, ParameterChangeListener& target)
    : view(view), target(target), viewThread(Core::currentThreadId()) {}

ParameterRelay::~ParameterRelay() {
    suspend();
}

void ParameterRelay::add(ParameterProperty* parameter) {
    if (!parameter)
        return;
    links.push_back(std::make_unique<Link>(*this, *parameter));
    if (!suspended)
        links.back()->connect();
    target.parameterChanged(parameter);
}

void ParameterRelay::remove(ParameterProperty* parameter) {
    const auto link = std::ranges::find(links, parameter, [](const auto& each) { return &each->parameter; });
    if (link == links.end())
        return;
    if (!suspended)
        (*link)->disconnect();
    links.erase(link);
}

void ParameterRelay::deliverPending() {
    // Gathered first, because the target may add and remove links.
    std::vector<ParameterProperty*> changed;
    for (const auto& link : links) {
        if (link->changed.exchange(false, std::memory_order_acquire))
            changed.push_back(&link->parameter);
    }
    for (ParameterProperty* parameter : changed) {
        if (!suspended)
            target.parameterChanged(parameter);
    }
}

void ParameterRelay::suspend() {
    if (std::exchange(suspended, true))
        return;
    for (const auto& link : links)
        link->disconnect();
}

void ParameterRelay::resume() {
    viewThread.store(Core::currentThreadId(), std::memory_order_relaxed);
    if (std::exchange(suspended, false)) {
        for (const auto& link : links) {
            link->connect();
            link->changed.store(true, std::memory_order_relaxed);
        }
    }
    deliverPending();
}

}  // namespace Moxel
