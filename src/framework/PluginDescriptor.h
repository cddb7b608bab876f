#pragma once

#include <cstdint>
#include <vector>

class NerraCallback;
class NerraOS;

enum class PluginType : int32_t { Effect = 1000, Instrument = 1001, OtherInstrument = 1002 };

/// What a host is told of a plug-in before any instance exists.
struct PluginDescriptor {
    int32_t uniqueId = 0;
    const char* name = "";
    const char* productFamily = "YOX OKJ";
    const char* vendor = "Drumlocke";
    int32_t inputPairs = 1;
    int32_t outputPairs = 1;
    int32_t programs = 1;
    const char* version = "1.0.10";
    PluginType type = PluginType::Effect;
    bool sideChain = false;
    int32_t versionNumber = 0x00010010;  ///< the version's digits as hexadecimal ones
    int32_t midiChannels = 0;

    bool isInstrument() const { return type != PluginType::Effect; }
};

class PluginDescriptorList {
public:
    void add(const PluginDescriptor& descriptor) { descriptors.push_back(descriptor); }
    void assign(const PluginDescriptorList& other) { *this = other; }
    void clear() { descriptors.clear(); }

    int getCount() const { return static_cast<int>(descriptors.size()); }

    /// Null outside the list.
    const PluginDescriptor* get(int index) const {
        return index >= 0 && index < getCount() ? &descriptors[index] : nullptr;
    }

    auto begin() const { return descriptors.begin(); }
    auto end() const { return descriptors.end(); }

private:
    std::vector<PluginDescriptor> descriptors;
};

/// Makes the list hold this library's one plug-in.
PluginDescriptorList& DescribePlugin(PluginDescriptorList& list);

/// [main] A new instance, which the caller owns; null when memory runs out. The callback may be null.
[[nodiscard]] NerraOS* CreatePluginInstance(NerraCallback* callback, int32_t uniqueId);
