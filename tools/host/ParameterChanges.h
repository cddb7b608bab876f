/*
 * Collects parameter changes as a list of queues, one for each parameter id, each holding frame
 * and value pairs in the order they were added. The host's shorthand and the interface method take
 * the same path: look the queue up by id, make it if it is missing, then append the point. The
 * getters return bare pointers to queues that the list holds.
 */
#pragma once

#include "platform/vst3/Object.h"
#include "platform/vst3/Ref.h"

#include <algorithm>
#include <vector>

namespace Host {

/// The automation of one VST 3 block. It may live on the stack: plug-ins only borrow it.
class ParameterChanges final : public Vst3::Object<Vst3::IParameterChanges> {
public:
    /// The points of one parameter are to be added in time order.
    void add(Vst3::ParamId tag, int32_t frame, double value) {
        addParameterData(&tag, nullptr)->addPoint(frame, value, nullptr);
    }

    // Drops the queues along with their points, so the parameter count falls to 0 and indices
    // start afresh.
    void clear() { queues.clear(); }

    int32_t getParameterCount() override { return static_cast<int32_t>(queues.size()); }

    Vst3::IParamValueQueue* getParameterData(int32_t index) override {
        return index >= 0 && index < getParameterCount() ? queues[static_cast<size_t>(index)].get() : nullptr;
    }

    Vst3::IParamValueQueue* addParameterData(const Vst3::ParamId* tag, int32_t* index) override {
        auto found = std::ranges::find(queues, *tag, &Vst3::IParamValueQueue::getParameterId);
        // A known id gets its existing queue back: adding ids 7, 9, 7 gives the indices 0, 1, 0.
        // The iterator is replaced because the insertion may move the list.
        if (found == queues.end())
            found = queues.emplace(found, new Queue(*tag));
        if (index)
            *index = static_cast<int32_t>(found - queues.begin());
        return found->get();
    }

private:
    class Queue final : public Vst3::Object<Vst3::IParamValueQueue> {
    public:
        explicit Queue(Vst3::ParamId parameter) : tag(parameter) {}

        Vst3::ParamId getParameterId() override { return tag; }
        int32_t getPointCount() override { return static_cast<int32_t>(points.size()); }

        Vst3::Result getPoint(int32_t index, int32_t* frame, double* value) override {
            if (index < 0 || index >= getPointCount())
                return Vst3::kResultFalse;
            *frame = points[static_cast<size_t>(index)].first;
            *value = points[static_cast<size_t>(index)].second;
            return Vst3::kResultOk;
        }

        Vst3::Result addPoint(int32_t frame, double value, int32_t* index) override {
            // Taken before the point is appended, so the first one reports 0.
            if (index)
                *index = getPointCount();
            points.emplace_back(frame, value);
            return Vst3::kResultOk;
        }

    private:
        Vst3::ParamId tag;
        std::vector<std::pair<int32_t, double>> points;
    };

    std::vector<Vst3::Ref<Vst3::IParamValueQueue>> queues;
};

}  // namespace Host
