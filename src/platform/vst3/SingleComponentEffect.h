#pragma once

#include "platform/vst3/Object.h"
#include "platform/vst3/Parameter.h"
#include "platform/vst3/Ref.h"

#include <unordered_map>
#include <vector>

namespace Vst3 {

/// A plug-in that is processor and edit controller in one object. This base keeps the buses, the parameters, the
/// process setup and the host's handler, and answers the host's questions about them. Operations are [main].
class SingleComponentEffect : public Object<IComponent, IAudioProcessor, IEditController, IEditController2, IUnitInfo,
                                            IProgramListData, IMidiMapping> {
public:
    Result initialize(FUnknown* context) override;
    Result terminate() override;

    Result getControllerClassId(Uid*) override { return kNotImplemented; }
    Result setIoMode(int32_t) override { return kNotImplemented; }
    Result getRoutingInfo(RoutingInfo*, RoutingInfo*) override { return kNotImplemented; }
    int32_t getBusCount(MediaType type, BusDirection direction) override;
    Result getBusInfo(MediaType type, BusDirection direction, int32_t index, BusInfo* info) override;
    Result activateBus(MediaType type, BusDirection direction, int32_t index, Bool on) override;

    Result setBusArrangements(const SpeakerArrangement* inputs, int32_t inputCount, const SpeakerArrangement* outputs,
                              int32_t outputCount) override;
    Result getBusArrangement(BusDirection direction, int32_t index, SpeakerArrangement* arrangement) override;
    Result canProcessSampleSize(SampleSize size) override { return toResult(size == kSample32); }
    Result setupProcessing(const ProcessSetup* setup) override;
    Result setProcessing(Bool) override { return kNotImplemented; }

    int32_t getParameterCount() override { return static_cast<int32_t>(parameters.size()); }
    Result getParameterInfo(int32_t index, ParameterInfo* info) override;
    Result getParamStringByValue(ParamId tag, double value, String128 text) override;
    Result getParamValueByString(ParamId tag, const char16_t* text, double* value) override;
    double normalizedParamToPlain(ParamId tag, double value) override;
    double plainParamToNormalized(ParamId tag, double plain) override;
    double getParamNormalized(ParamId tag) override;
    Result setParamNormalized(ParamId tag, double value) override;
    Result setComponentHandler(IComponentHandler* handler) override;

    Result setKnobMode(int32_t) override { return kResultFalse; }
    Result openHelp(Bool) override { return kResultFalse; }
    Result openAboutBox(Bool) override { return kResultFalse; }

protected:
    void addAudioInput(std::string_view name, SpeakerArrangement arrangement, BusType type = kMain);
    void addAudioOutput(std::string_view name, SpeakerArrangement arrangement);
    void addEventInput(std::string_view name, int32_t midiChannels);
    void addParameter(std::unique_ptr<Parameter> parameter);
    /// [any] Null for an unknown tag.
    Parameter* findParameter(ParamId tag) const;

    // Towards the host; kResultFalse without a handler.
    Result beginEdit(ParamId tag);
    Result performEdit(ParamId tag, double value);
    Result endEdit(ParamId tag);
    Result restartComponent(int32_t flags);

    ProcessSetup processSetup{kRealtime, kSample32, 1024, 44100.0};
    Ref<IComponentHandler> componentHandler;

private:
    struct Bus {
        BusInfo info;
        SpeakerArrangement arrangement;

        void arrange(SpeakerArrangement speakers);
    };

    Bus& addBus(MediaType type, BusDirection direction, BusType busType, std::string_view name);
    Bus* findBus(MediaType type, BusDirection direction, int32_t index);

    bool initialized = false;
    Ref<FUnknown> hostContext;
    std::vector<Bus> buses;
    std::vector<std::unique_ptr<Parameter>> parameters;
    std::unordered_map<ParamId, Parameter*> parametersByTag;
};

}  // namespace Vst3
