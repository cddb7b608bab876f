/*
 * Supplies the plug-in behind the wrapper tests. DescribePlugin() lists what a test has put into
 * Probe::library(), and CreatePluginInstance() makes a Probe, which becomes Probe::current. Its
 * process() applies the gain and notes each call, so that a test can compare both the sound and
 * the way a block was cut.
 */
#include "hosts/Probe.h"

#include <cstring>

// These two take the place of the framework's.

PluginDescriptorList& DescribePlugin(PluginDescriptorList& list) {
    for (const PluginDescriptor& plugin : Probe::library().plugins)
        list.add(plugin);
    return list;
}

NerraOS* CreatePluginInstance(NerraCallback* callback, int32_t) {
    return new Probe(callback);
}

Probe::Probe(NerraCallback* callback) : NerraOS(callback) {
    gain.init(
        {"kGain", "Gain of the Probe", "Short but whole", 0, 2, 1, 1, kHostVisible, 0, DisplayType::GainInDecibels});
    gain.hostIndex = 0;
    bypass.init({"kBypass", "Bypass", "Bypass", 0, 1, 0, 0, kHostVisible, 0, DisplayType::Switch});
    bypass.hostIndex = 1;
    editor = std::make_unique<ProbeEditor>();
    current = this;
}

Probe::~Probe() {
    // A newer Probe may have taken the place already, and its pointer must survive the end of this
    // one.
    if (current == this)
        current = nullptr;
}

void Probe::process(AudioBlock& block) {
    calls.push_back({block.frameCount, block.transport, block.inputPairCount > 1 ? block.inputs[1].right[0] : -1.0f});
    for (int i = 0; i < block.frameCount; ++i) {
        const float left = block.inputs[0].left[i];
        const float right = block.inputs[0].right[i];
        block.outputs[0].left[i] = left * gain.getValue();
        block.outputs[0].right[i] = right * gain.getValue();
    }
}

ParameterProperty* Probe::getParameter(int index) const {
    if (index < 0 || index >= getParameterCount())
        return nullptr;
    return index == 0 ? &gain : &bypass;
}

ParameterProperty* Probe::findParameterByIdString(const char* id) const {
    for (int index = 0; index < getParameterCount(); ++index)
        if (std::strcmp(getParameter(index)->getIdString(), id) == 0)
            return getParameter(index);
    return nullptr;
}

int Probe::getChunk(void** data) {
    // The caller gets a pointer into this object, so the bytes last only until the next getChunk()
    // or setChunk() or the end of the Probe.
    chunk = gain.getValue();
    *data = &chunk;
    return sizeof(chunk);
}

bool Probe::setChunk(const void* data, int size) {
    if (size != sizeof(chunk))
        return false;
    std::memcpy(&chunk, data, sizeof(chunk));
    gain.setValue(chunk);
    return true;
}
