/*
 * Presents the library's single plug-in to a host, first as a description and then as an instance,
 * with `std::bad_alloc` turned into a null result.
 */
#include "framework/PluginDescriptor.h"

#include "framework/CGrendlowe_NerraPlugin.h"

#include <new>

PluginDescriptorList& DescribePlugin(PluginDescriptorList& list) {
    list.clear();
    list.add({.uniqueId = getPluginUniqueId(), .name = getPluginName(), .sideChain = hasSideChainInput()});
    return list;
}

NerraOS* CreatePluginInstance(NerraCallback* callback, int32_t /*uniqueId*/) {
    try {
        return new CGrendlowe_NerraPlugin(callback, kDeliverable);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
