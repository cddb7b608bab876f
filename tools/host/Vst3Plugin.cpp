/*
 * Drives a VST 3 plug-in whose component, processor and controller are one object, asked for its
 * three interfaces. A parameter change goes to the controller directly and to the processor
 * through a queue, which the next process call carries along, with or without audio. Edits that
 * the plug-in makes itself arrive at the handler, which queues and records them. Setup runs from
 * InitDll over the factory, initialize and the parameter list to activation, and the destructor
 * goes back the same way to ExitDll.
 */
#include "host/Vst3Plugin.h"

#include "host/MemoryStream.h"
#include "platform/vst3/Text.h"

#include <stdexcept>

namespace Host {

using namespace Vst3;

namespace {

// A class id has 16 bytes; the four from here on are read as the unique id, the counterpart of the
// uniqueID of VST 2.4.
constexpr size_t kUniqueIdOffset = 12;  // within the class id

// Turns a refused call into an exception that names it: a result of 1 from process reads "process
// answered 1".
void require(Result result, const char* call) {
    if (result != kResultOk)
        throw std::runtime_error(std::string(call) + " answered " + std::to_string(result));
}

}  // namespace

// Serves as both the host context given to initialize and the component handler of the controller.
// It holds a plain reference, so the plug-in object must outlive its use.
class Vst3Plugin::Handler final : public Object<IHostApplication, IComponentHandler> {
public:
    explicit Handler(Vst3Plugin& owner) : plugin(owner) {}

    Result getName(String128 name) override {
        setText(name, kString128Size, "YOX test host");
        return kResultOk;
    }

    Result createInstance(const Uid*, const Uid*, void**) override { return kNotImplemented; }
    Result beginEdit(ParamId tag) override { return note(Edit::Kind::Begin, tag); }
    Result endEdit(ParamId tag) override { return note(Edit::Kind::End, tag); }
    Result restartComponent(int32_t) override { return kResultOk; }

    Result performEdit(ParamId tag, double value) override {
        plugin.queue(tag, value, 0);  // as hosts do, for a processor that lives apart from its controller
        return note(Edit::Kind::Perform, tag, value);
    }

private:
    Result note(Edit::Kind kind, ParamId tag, double value = 0.0) {
        // Edits are recorded by list position, not by tag: with the tags {7, 9}, tag 9 gives 1. A
        // tag outside the list, such as that of a parameter that cannot be automated, gives the
        // list's length.
        plugin.record(kind, static_cast<int>(std::ranges::find(plugin.tags, tag) - plugin.tags.begin()), value);
        return kResultOk;
    }

    Vst3Plugin& plugin;
};

Vst3Plugin::Vst3Plugin(const std::string& path) : Plugin(path), handler(new Handler(*this)) {
    // Has to run before the factory is fetched, as it sets up the module.
    module().function<bool (*)()>("InitDll")();
    create();
    require(componentSide->initialize(static_cast<IHostApplication*>(handler.get())), "initialize");
    controllerSide->setComponentHandler(handler.get());
    // Buses are known only after initialize, and start needs this flag to decide how many inputs
    // to activate.
    self.hasSideChain = componentSide->getBusCount(kAudio, kInput) > 1;
    // The view is created just to learn whether there is one; the temporary reference releases it
    // at the end of the statement.
    self.hasEditor = Ref<IPlugView>(controllerSide->createView(kEditorView)) != nullptr;
    readParameters();
    start();
}

Vst3Plugin::~Vst3Plugin() {
    closeEditor();
    stop();
    componentSide->terminate();
    // Releasing an interface runs code of the module, so it happens before ExitDll. Left to the
    // members' own destruction, it would come after.
    controllerSide.reset();
    processorSide.reset();
    componentSide.reset();
    module().function<bool (*)()>("ExitDll")();
}

void Vst3Plugin::create() {
    const Ref<IPluginFactory> basicFactory(module().function<IPluginFactory* (*)()>("GetPluginFactory")());
    const auto factory = query<IPluginFactory3>(basicFactory.get());
    require(toResult(factory != nullptr), "GetPluginFactory");

    PClassInfoW info{};
    // Only the first class of the factory is considered.
    require(factory->getClassInfoUnicode(0, &info), "getClassInfoUnicode");
    // The side-chain and editor flags are not known yet; the constructor fills them in after
    // initialize.
    self = {narrow(info.name), narrow(info.vendor), Core::fourCC(Core::asText(info.cid).substr(kUniqueIdOffset))};

    void* object = nullptr;
    require(factory->createInstance(&info.cid, &IComponent::iid, &object), "createInstance");
    // Takes over the reference that createInstance handed out. The cast from void* is valid
    // because the interface asked for was IComponent.
    componentSide.reset(static_cast<IComponent*>(object));
    // Both interfaces are sought on the component itself, so a plug-in that keeps its controller
    // in a separate class ends in the exception below.
    processorSide = query<IAudioProcessor>(componentSide.get());
    controllerSide = query<IEditController>(componentSide.get());
    require(toResult(processorSide && controllerSide), "queryInterface");
}

// Fills parameterList and tags in step, leaving out what cannot be automated. A list index is
// therefore not the controller's index: if the second of three parameters is hidden, list index 1
// means the third.
void Vst3Plugin::readParameters() {
    for (int32_t i = 0; i < controllerSide->getParameterCount(); ++i) {
        Vst3::ParameterInfo info{};
        require(controllerSide->getParameterInfo(i, &info), "getParameterInfo");
        if ((info.flags & kCanAutomate) != 0) {
            parameterList.push_back({narrow(info.title), narrow(info.shortTitle)});
            tags.push_back(info.id);
        }
    }
}

// Arrangements and setup must precede activation, since VST 3 allows them only while the component
// is inactive. The inputs activated here must match the number that processBlock passes.
void Vst3Plugin::start() {
    const int32_t inputCount = self.hasSideChain ? 2 : 1;
    const SpeakerArrangement stereo[] = {kStereo, kStereo};
    const ProcessSetup setup{kRealtime, kSample32, blockSize(), sampleRate()};
    require(processorSide->setBusArrangements(stereo, inputCount, stereo, 1), "setBusArrangements");
    require(processorSide->setupProcessing(&setup), "setupProcessing");
    for (int32_t bus = 0; bus < inputCount; ++bus)
        require(componentSide->activateBus(kAudio, kInput, bus, true), "activateBus");
    require(componentSide->activateBus(kAudio, kOutput, 0, true), "activateBus");
    require(componentSide->setActive(true), "setActive");
    // Not checked, because plug-ins may answer that they do not implement this call.
    processorSide->setProcessing(true);
}

void Vst3Plugin::stop() {
    processorSide->setProcessing(false);
    componentSide->setActive(false);
}

void Vst3Plugin::processBlock(const Block& block) {
    // The copy makes the channel pointers mutable for the bus buffers; the samples themselves are
    // not copied, so the output lands in the caller's block.
    Block channels = block;
    AudioBusBuffers inputs[] = {{2, 0, const_cast<float**>(channels.input.data())},
                                {2, 0, const_cast<float**>(channels.sideChain.data())}};
    AudioBusBuffers output{2, 0, channels.output.data()};

    ProcessContext context{};
    context.state = kProjectTimeMusicValid | kTempoValid | kBarPositionValid | (transport.playing ? +kPlaying : 0u);
    context.sampleRate = sampleRate();
    context.projectTimeSamples = transport.position;
    context.projectTimeMusic = transport.quarterNotes(sampleRate());
    context.barPositionMusic = transport.barStart(sampleRate());
    context.tempo = transport.tempo;

    ProcessData data{kRealtime, kSample32, block.frames, self.hasSideChain ? 2 : 1, 1, inputs, &output};
    data.processContext = &context;
    deliver(data);
}

// Takes the lock itself, so callers must not hold it. The queue is cleared only after process has
// succeeded; if it throws, the changes wait for the next call.
void Vst3Plugin::deliver(ProcessData& data) {
    const std::scoped_lock lock(processMutex);
    data.inputParameterChanges = &changes;
    require(processorSide->process(&data), "process");
    changes.clear();
}

void Vst3Plugin::flush() {
    // Zero samples and no buses: VST 3 lets a host pass parameter changes this way when no audio
    // is due.
    ProcessData withoutAudio{};
    deliver(withoutAudio);
}

void Vst3Plugin::queue(ParamId tag, double value, int frame) {
    const std::scoped_lock lock(processMutex);
    changes.add(tag, frame, value);
}

// The controller takes the value at once, so reading it back shows the new one, while the
// processor gets it at the given frame of the next process call.
void Vst3Plugin::automateAt(int index, double value, int frame) {
    controllerSide->setParamNormalized(tagAt(index), value);
    queue(tagAt(index), value, frame);
}

void Vst3Plugin::setNormalizedAt(int index, double value) {
    automateAt(index, value, 0);
    flush();
}

std::string Vst3Plugin::textAt(int index) {
    String128 text{};
    require(controllerSide->getParamStringByValue(tagAt(index), getNormalizedAt(index), text), "getParamStringByValue");
    return narrow(text);
}

double Vst3Plugin::toPlain(int index, double value) {
    return controllerSide->normalizedParamToPlain(tagAt(index), value);
}

double Vst3Plugin::toNormalized(int index, double plain) {
    return controllerSide->plainParamToNormalized(tagAt(index), plain);
}

// Strips the framing from the component's stream: a 32-bit size, a 32-bit program number, then the
// state. A state of 100 bytes comes as 108, and leftover bytes count as an error.
Bytes Vst3Plugin::state() {
    MemoryStream stream;
    require(componentSide->getState(&stream), "getState");
    Core::ByteReader reader(stream.bytes);
    const auto size = reader.read<uint32_t>();
    reader.skip(sizeof(int32_t));  // the program
    const Core::ByteSpan blob = reader.bytes(size);
    require(toResult(reader.ok() && reader.remaining() == 0), "the framing of getState");
    // The span points into the local stream, so the bytes are copied out before it goes.
    return {blob.begin(), blob.end()};
}

// Puts back the framing that state removes, with program 0, so the two methods exchange the same
// bare bytes.
void Vst3Plugin::setState(const Bytes& blob) {
    flush();  // or an earlier edit would undo the new state
    Core::ByteWriter writer;
    writer.write<uint32_t>(static_cast<uint32_t>(blob.size()));
    writer.write<int32_t>(0);
    writer.bytes(blob);
    MemoryStream stream(writer.take());
    componentSide->setState(&stream);  // like VST 2.4, a refusal shows only in what stays unchanged
}

Size Vst3Plugin::attachEditor(void* parentWindow) {
    // Kept in the member because keys, the wheel and detachEditor need the same view later.
    view.reset(controllerSide->createView(kEditorView));
    require(toResult(view != nullptr), "createView");
    ViewRect rect{};
    require(view->getSize(&rect), "getSize");
    require(view->isPlatformTypeSupported(kPlatformTypeHwnd), "isPlatformTypeSupported");
    require(view->attached(parentWindow, kPlatformTypeHwnd), "attached");
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void Vst3Plugin::detachEditor() {
    // The view has to leave the parent window before its reference is dropped.
    view->removed();
    view.reset();
}

bool Vst3Plugin::sendKey(const HostKey& key) {
    if (!view)
        return false;
    const auto character = static_cast<char16_t>(key.character);
    const auto code = static_cast<int16_t>(key.virtualKey);
    // Each flag counts as 0 or 1, so the products add up to a bit mask. VST 3 calls the Control
    // key of Windows the command key.
    const auto modifiers = static_cast<int16_t>(key.modifiers.shift * kShiftKey + key.modifiers.alt * kAlternateKey +
                                                key.modifiers.control * kCommandKey);
    const bool used = view->onKeyDown(character, code, modifiers) == kResultTrue;
    // Sent even if the key press was not used, so that presses and releases stay paired; only the
    // press decides the result.
    view->onKeyUp(character, code, modifiers);
    return used;
}

}  // namespace Host
