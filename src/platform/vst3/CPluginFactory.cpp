/*
 * Lists a library's classes for the host and makes their objects on request. Registration order
 * sets the index by which the host reads a description, and one bounds-checked lookup serves all
 * three description calls. Creation searches by class id instead and runs the function stored
 * beside the description.
 */
#include "platform/vst3/CPluginFactory.h"

#include "platform/vst3/Ref.h"
#include "platform/vst3/Text.h"

namespace Vst3 {
namespace {

/// The fields that all three forms of class information have.
template <class Info>
void copyBasics(const PClassInfo2& source, Info& info) {
    info.cid = source.cid;
    info.cardinality = source.cardinality;
    setText(info.category, source.category);
    setText(info.name, source.name);
}

}  // namespace

void CPluginFactory::registerClass(const PClassInfo2& info, CreateFunction create) {
    // Growing the vector may move its entries, so a pointer from findInfo is good only until the
    // next registration.
    classes.push_back({info, std::move(create)});
}

const PClassInfo2* CPluginFactory::findInfo(int32_t index) {
    return index >= 0 && index < countClasses() ? &classes[static_cast<size_t>(index)].info : nullptr;
}

Result CPluginFactory::getFactoryInfo(PFactoryInfo* info) {
    if (!info)
        return kInvalidArgument;
    *info = factoryInfo;
    return kResultOk;
}

Result CPluginFactory::getClassInfo(int32_t index, PClassInfo* info) {
    const PClassInfo2* source = findInfo(index);
    if (!source || !info)
        return kInvalidArgument;
    copyBasics(*source, *info);
    return kResultOk;
}

Result CPluginFactory::getClassInfo2(int32_t index, PClassInfo2* info) {
    const PClassInfo2* source = findInfo(index);
    if (!source || !info)
        return kInvalidArgument;
    *info = *source;
    return kResultOk;
}

Result CPluginFactory::getClassInfoUnicode(int32_t index, PClassInfoW* info) {
    const PClassInfo2* source = findInfo(index);
    if (!source || !info)
        return kInvalidArgument;
    copyBasics(*source, *info);
    info->classFlags = source->classFlags;
    setText(info->subCategories, source->subCategories);
    setText(info->vendor, source->vendor);
    setText(info->version, source->version);
    setText(info->sdkVersion, source->sdkVersion);
    return kResultOk;
}

Result CPluginFactory::createInstance(const Uid* classId, const Uid* interfaceId, void** object) {
    if (!classId || !interfaceId || !object)
        return kInvalidArgument;
    *object = nullptr;
    // The first match wins: a later class with the same id is listed by index but never created.
    const auto found = std::ranges::find(classes, *classId, [](const Class& entry) { return entry.info.cid; });
    if (found == classes.end())
        return kNoInterface;
    return guarded([&] {
        // create hands over one reference and queryInterface adds one for the host, so the first
        // must be dropped here or the object would never be deleted.
        const Ref<FUnknown> instance(found->create());
        return instance ? instance->queryInterface(interfaceId, object) : kNoInterface;
    });
}

}  // namespace Vst3
