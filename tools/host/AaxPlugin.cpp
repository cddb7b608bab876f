/*
 * Puts a library's first effect behind the common Plugin interface. Construction registers the
 * library, picks the component for the wanted stems, makes an instance and reads its parameters.
 * Calls by index are then translated to string ids, and edits reported by id are translated back.
 * A change of sample rate replaces the instance, so state and editor have to be carried over.
 */
#include "host/AaxPlugin.h"

#include "platform/aax/AAX_CString.h"

#include <stdexcept>

namespace Host {

using namespace Aax;

// The initialisers rely on the order of the members: `effect` and `component` refer into
// `collection`, which must exist before registerLibrary fills it.
AaxPlugin::AaxPlugin(const std::string& path, AAX_EStemFormat input, AAX_EStemFormat output)
    : Plugin(path), effect(registerLibrary()), component(effect.component(input, output)) {
    self = {collection.package, collection.manufacturer, component.properties.at(Property::ProductId),
            component.properties.contains(Property::SideChainSupported), effect.creators.contains(Creator::EffectGui)};
    instantiate();
    readParameters();
}

// The editor and the instance run the library's code, so both go before ACFShutdown.
AaxPlugin::~AaxPlugin() {
    closeEditor();
    running.reset();
    module().function<decltype(&ACFShutdown)>("ACFShutdown")(&collection);
}

const AaxEffect& AaxPlugin::registerLibrary() {
    IPluginDefinition* definition = nullptr;
    requireAax(module().function<decltype(&ACFStartup)>("ACFStartup")(&collection), "ACFStartup");
    requireAax(module().function<decltype(&ACFRegisterPlugin)>("ACFRegisterPlugin")(&collection, &definition),
               "ACFRegisterPlugin");
    // The reference holds as long as `effects` does not grow, so registration happens once. A
    // library without effects makes `at` throw.
    return collection.effects.at(0);
}

void AaxPlugin::instantiate() {
    runningRate = sampleRate();
    running = std::make_unique<AaxInstance>(effect, component, runningRate, transport);
    // Set after construction, so edits that the plug-in reports while it initialises reach the
    // empty default handler.
    running->onEdit = [this](Edit::Kind kind, const char* id, double value) {
        record(kind, static_cast<int>(std::ranges::find(ids, id) - ids.begin()), value);
    };
}

void AaxPlugin::readParameters() {
    int32_t count = 0;
    requireAax(running->parameters().GetNumberOfParameters(&count), "GetNumberOfParameters");
    for (int32_t i = 0; i < count; ++i) {
        Aax::ParameterInfo info{};
        requireAax(running->parameters().GetParameterInfo(i, &info), "GetParameterInfo");
        ids.emplace_back(info.id);
        // The index links the two lists, so the converter must list its parameters in the
        // plug-in's order and have at least as many.
        parameterList.push_back({converter().parameters().at(static_cast<size_t>(i)).name, info.name});
    }
}

void AaxPlugin::start() {
    // The state is read before instantiate destroys the instance that holds it. Going from 44100
    // to 48000 makes a new instance, and an open editor is attached again, as the old one went
    // with its instance. At an unchanged rate, only the state is reloaded.
    const Bytes blob = state();
    const bool isNew = sampleRate() != runningRate;
    if (isNew)
        instantiate();
    setState(blob);
    if (isNew && editorParent)
        attachEditor(editorParent);
}

double AaxPlugin::getNormalizedAt(int index) {
    double value = 0.0;
    requireAax(running->parameters().GetParameterNormalizedValue(idAt(index), &value), "GetParameterNormalizedValue");
    return value;
}

void AaxPlugin::setNormalizedAt(int index, double value) {
    requireAax(running->parameters().UpdateParameterNormalizedValue(idAt(index), value, UpdateSource::Unspecified),
               "UpdateParameterNormalizedValue");
}

std::string AaxPlugin::textAt(int index) {
    AAX_CString text;
    requireAax(running->parameters().GetParameterText(idAt(index), getNormalizedAt(index), &text), "GetParameterText");
    return text.Get();
}

Bytes AaxPlugin::state() {
    const Bytes chunk = running->chunk(AaxInstance::kStateChunkId);
    const Core::ByteSpan blob = AaxInstance::dataOf(chunk);
    // A copy, because `blob` points into the local chunk. The head is left out, and setChunk makes
    // a new one.
    return {blob.begin(), blob.end()};
}

Size AaxPlugin::attachEditor(void* parentWindow) {
    running->showEditorIn(editorParent = parentWindow);
    // One timer call gives the editor a chance to report its size before the size is read. No
    // report, or a width of 0, counts as no editor.
    idleEditor();
    if (running->viewSizes.empty() || running->viewSizes.back().width == 0)
        throw std::runtime_error(self.name + " opens no editor");
    return running->viewSizes.back();
}

}  // namespace Host
