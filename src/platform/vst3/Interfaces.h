/*
 * Declares the interfaces through which host and plug-in call each other, as tables of virtual
 * functions in the manner of COM. Each interface starts with the three methods of FUnknown and
 * carries a 16-byte iid, and those derived from FUnknown name their parent in Extends. Object in
 * Object.h follows Extends from an interface up to FUnknown and compares each iid, so a caller can
 * ask for a parent as well. Output is written through pointer parameters, while a Result or a
 * plain value is returned. The assertions at the end check the ids at compile time.
 */
#pragma once

#include "platform/vst3/Records.h"

// Hosts call these by slot number: keep the order, and add no virtual destructor, overload or virtual base.
namespace Vst3 {

/// Lays an id's four words out as COM does: the first two in little-endian pieces, the others big-endian.
constexpr Uid makeUid(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // Byte 0 is the lowest: for 0x7A4D811C, at(word, 1) shifts by 8 bits and keeps 0x81.
    const auto at = [](uint32_t word, int byte) { return static_cast<uint8_t>(word >> (8 * byte)); };
    // b is two 16-bit halves, high half first, each with its low byte in front: 0x52114A1F becomes
    // 11 52 1F 4A. A whole little-endian word would give 1F 4A 11 52, and no host would recognise
    // the id.
    return {at(a, 0), at(a, 1), at(a, 2), at(a, 3), at(b, 2), at(b, 3), at(b, 0), at(b, 1),
            at(c, 3), at(c, 2), at(c, 1), at(c, 0), at(d, 3), at(d, 2), at(d, 1), at(d, 0)};
}

// IPlugFrame and IPlugView refer to each other, so one has to be named before its definition.
struct IPlugView;

// These methods fill slots 0 to 2 of every interface, so what an interface adds directly to
// FUnknown starts at slot 3. With no virtual destructor, deleting through an interface pointer is
// undefined; an object ends through release.
struct FUnknown {
    static constexpr Uid iid = makeUid(0x00000000, 0x00000000, 0xC0000000, 0x00000046);

    // Success adds a reference that the caller must release. Object sets *object to null when it
    // answers kNoInterface.
    virtual Result queryInterface(const Uid* interfaceId, void** object) = 0;
    virtual uint32_t addRef() = 0;
    // Object deletes itself when the count reaches 0, so the pointer is dead once the caller has
    // given up its last reference.
    virtual uint32_t release() = 0;
};

// The oldest form of the factory, with slots 3 to 6; indices run from 0 to countClasses() - 1.
struct IPluginFactory : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x7A4D811C, 0x52114A1F, 0xAED9D2EE, 0x0B43BF9F);

    virtual Result getFactoryInfo(PFactoryInfo* info) = 0;
    virtual int32_t countClasses() = 0;
    virtual Result getClassInfo(int32_t index, PClassInfo* info) = 0;
    // The pointer stored in *object is of the type that interfaceId names, so cast it to that type
    // and no other.
    virtual Result createInstance(const Uid* classId, const Uid* interfaceId, void** object) = 0;
};

// Extends the earlier form instead of changing it, so slots 3 to 6 stay and getClassInfo2 gets
// slot 7. A host that knows only IPluginFactory can use the same object.
struct IPluginFactory2 : IPluginFactory {
    using Extends = IPluginFactory;
    static constexpr Uid iid = makeUid(0x0007B650, 0xF24B4C0B, 0xA464EDB9, 0xF00B2ABB);

    virtual Result getClassInfo2(int32_t index, PClassInfo2* info) = 0;
};

struct IPluginFactory3 : IPluginFactory2 {
    using Extends = IPluginFactory2;
    static constexpr Uid iid = makeUid(0x4555A2AB, 0xC1234E57, 0x9B122910, 0x36878931);

    virtual Result getClassInfoUnicode(int32_t index, PClassInfoW* info) = 0;
    // CPluginFactory answers kNotImplemented, so the objects it makes get no context this way.
    virtual Result setHostContext(FUnknown* context) = 0;
};

struct IBStream : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0xC3BF6EA2, 0x30994752, 0x9B6BF990, 0x1EE33E9B);

    /// A short read may answer kResultOk.
    virtual Result read(void* bytes, int32_t count, int32_t* countRead) = 0;
    virtual Result write(const void* bytes, int32_t count, int32_t* countWritten) = 0;
    // Positions are 64-bit while one read or write moves at most 2147483647 bytes, so larger data
    // takes several calls.
    virtual Result seek(int64_t position, SeekOrigin origin, int64_t* newPosition) = 0;
    virtual Result tell(int64_t* position) = 0;
};

// Its two methods take slots 3 and 4, so the methods that IComponent and IEditController add start
// at slot 5.
struct IPluginBase : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625);

    virtual Result initialize(FUnknown* context) = 0;
    virtual Result terminate() = 0;
};

struct IComponent : IPluginBase {
    using Extends = IPluginBase;
    static constexpr Uid iid = makeUid(0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802);

    virtual Result getControllerClassId(Uid* classId) = 0;
    virtual Result setIoMode(int32_t mode) = 0;
    virtual int32_t getBusCount(MediaType type, BusDirection direction) = 0;
    virtual Result getBusInfo(MediaType type, BusDirection direction, int32_t index, BusInfo* info) = 0;
    virtual Result getRoutingInfo(RoutingInfo* input, RoutingInfo* output) = 0;
    virtual Result activateBus(MediaType type, BusDirection direction, int32_t index, Bool on) = 0;
    virtual Result setActive(Bool on) = 0;
    // IEditController declares setState and getState with the same signatures. A class that
    // implements both interfaces directly gets one override for both, so component and controller
    // state cannot be told apart there.
    virtual Result setState(IBStream* stream) = 0;
    virtual Result getState(IBStream* stream) = 0;
};

// Not derived from IComponent: a caller that holds a component has to ask it for this interface,
// as a plain cast would use the wrong table of functions.
struct IAudioProcessor : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D);

    virtual Result setBusArrangements(const SpeakerArrangement* inputs, int32_t inputCount,
                                      const SpeakerArrangement* outputs, int32_t outputCount) = 0;
    virtual Result getBusArrangement(BusDirection direction, int32_t index, SpeakerArrangement* arrangement) = 0;
    virtual Result canProcessSampleSize(SampleSize size) = 0;
    virtual uint32_t getLatencySamples() = 0;
    virtual Result setupProcessing(const ProcessSetup* setup) = 0;
    virtual Result setProcessing(Bool on) = 0;
    virtual Result process(ProcessData* data) = 0;
    virtual uint32_t getTailSamples() = 0;
};

struct IComponentHandler : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x93A0BEA3, 0x0BD045DB, 0x8E890B0C, 0xC1E46AC6);

    // An edit is a sequence under one tag: beginEdit, performEdit for each new value, then
    // endEdit.
    virtual Result beginEdit(ParamId tag) = 0;
    virtual Result performEdit(ParamId tag, double value) = 0;
    virtual Result endEdit(ParamId tag) = 0;
    virtual Result restartComponent(int32_t flags) = 0;
};

struct IPlugFrame : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x367FAF01, 0xAFA94693, 0x8D4DA2A0, 0xED0882A3);

    virtual Result resizeView(IPlugView* view, ViewRect* rect) = 0;
};

struct IPlugView : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x5BC32507, 0xD06049EA, 0xA6151B52, 0x2B755B29);

    // CPluginView leaves the six methods from here to onKeyUp open, so a concrete view has to
    // supply them.
    virtual Result isPlatformTypeSupported(const char* type) = 0;
    virtual Result attached(void* parent, const char* type) = 0;
    virtual Result removed() = 0;
    virtual Result onWheel(float distance) = 0;
    virtual Result onKeyDown(char16_t key, int16_t keyCode, int16_t modifiers) = 0;
    virtual Result onKeyUp(char16_t key, int16_t keyCode, int16_t modifiers) = 0;
    virtual Result getSize(ViewRect* rect) = 0;
    virtual Result onSize(ViewRect* rect) = 0;
    virtual Result onFocus(Bool hasFocus) = 0;
    virtual Result setFrame(IPlugFrame* frame) = 0;
    virtual Result canResize() = 0;
    virtual Result checkSizeConstraint(ViewRect* rect) = 0;
};

struct IEditController : IPluginBase {
    using Extends = IPluginBase;
    static constexpr Uid iid = makeUid(0xDCD7BBE3, 0x7742448D, 0xA874AACC, 0x979C759E);

    virtual Result setComponentState(IBStream* stream) = 0;
    virtual Result setState(IBStream* stream) = 0;
    virtual Result getState(IBStream* stream) = 0;
    virtual int32_t getParameterCount() = 0;
    virtual Result getParameterInfo(int32_t index, ParameterInfo* info) = 0;
    // An array parameter is only a pointer to the callee, which therefore cannot check that text
    // has room; the caller must pass a full String128.
    virtual Result getParamStringByValue(ParamId tag, double value, String128 text) = 0;
    virtual Result getParamValueByString(ParamId tag, const char16_t* text, double* value) = 0;
    virtual double normalizedParamToPlain(ParamId tag, double value) = 0;
    virtual double plainParamToNormalized(ParamId tag, double plain) = 0;
    virtual double getParamNormalized(ParamId tag) = 0;
    virtual Result setParamNormalized(ParamId tag, double value) = 0;
    virtual Result setComponentHandler(IComponentHandler* handler) = 0;
    // An Object starts with one reference. Returned without another addRef, a new view passes that
    // one to the caller, who has to release it.
    virtual IPlugView* createView(const char* name) = 0;
};

// In contrast to IPluginFactory2, this does not extend the interface it is named after. Asking for
// it says nothing about IEditController, and a class that offers both must list both for Object.
struct IEditController2 : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x7F4EFE59, 0xF3204967, 0xAC27A3AE, 0xAFB63038);

    virtual Result setKnobMode(int32_t mode) = 0;
    virtual Result openHelp(Bool onlyAsking) = 0;
    virtual Result openAboutBox(Bool onlyAsking) = 0;
};

struct IUnitInfo : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x3D4BD6B5, 0x913A4FD2, 0xA886E768, 0xA5EB92C1);

    virtual int32_t getUnitCount() = 0;
    virtual Result getUnitInfo(int32_t index, UnitInfo* info) = 0;
    virtual int32_t getProgramListCount() = 0;
    virtual Result getProgramListInfo(int32_t index, ProgramListInfo* info) = 0;
    // Lists are found by index through getProgramListInfo, but the program calls from here on take
    // the id in that record; the two numbers need not be equal.
    virtual Result getProgramName(int32_t listId, int32_t program, String128 name) = 0;
    virtual Result getProgramInfo(int32_t listId, int32_t program, const char* attribute, String128 value) = 0;
    virtual Result hasProgramPitchNames(int32_t listId, int32_t program) = 0;
    virtual Result getProgramPitchName(int32_t listId, int32_t program, int16_t pitch, String128 name) = 0;
    virtual int32_t getSelectedUnit() = 0;
    virtual Result selectUnit(int32_t unitId) = 0;
    virtual Result getUnitByBus(MediaType type, BusDirection direction, int32_t bus, int32_t channel,
                                int32_t* unitId) = 0;
    virtual Result setUnitProgramData(int32_t listOrUnitId, int32_t program, IBStream* stream) = 0;
};

struct IProgramListData : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x8683B01F, 0x7B354F70, 0xA2651DEC, 0x353AF4FF);

    virtual Result programDataSupported(int32_t listId) = 0;
    virtual Result getProgramData(int32_t listId, int32_t program, IBStream* stream) = 0;
    virtual Result setProgramData(int32_t listId, int32_t program, IBStream* stream) = 0;
};

struct IMidiMapping : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0xDF0FF9F7, 0x49B74669, 0xB63AB732, 0x7ADBF5E5);

    virtual Result getMidiControllerAssignment(int32_t bus, int16_t channel, int16_t controller, ParamId* tag) = 0;
};

struct IHostApplication : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x58E595CC, 0xDB2D4969, 0x8B6AAF8C, 0x36A664E5);

    virtual Result getName(String128 name) = 0;
    // Has the signature of the factory's createInstance but sits in slot 4, not 6, so the two
    // tables are not interchangeable.
    virtual Result createInstance(const Uid* classId, const Uid* interfaceId, void** object) = 0;
};

struct IUnitHandler : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x4B5147F8, 0x4654486B, 0x8DAB30BA, 0x163A3C56);

    virtual Result notifyUnitSelection(int32_t unitId) = 0;
    virtual Result notifyProgramListChange(int32_t listId, int32_t program) = 0;
};

struct IParamValueQueue : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x01263A18, 0xED074F6F, 0x98C9D356, 0x4686F9BA);

    virtual ParamId getParameterId() = 0;
    virtual int32_t getPointCount() = 0;
    virtual Result getPoint(int32_t index, int32_t* frame, double* value) = 0;
    virtual Result addPoint(int32_t frame, double value, int32_t* index) = 0;
};

struct IParameterChanges : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0xA4779663, 0x0BB64A56, 0xB44384A8, 0x466FEB9D);

    virtual int32_t getParameterCount() = 0;
    // With no Result here, a null pointer is the one way to say that there is no queue for index.
    virtual IParamValueQueue* getParameterData(int32_t index) = 0;
    virtual IParamValueQueue* addParameterData(const ParamId* tag, int32_t* index) = 0;
};

struct IEventList : FUnknown {
    using Extends = FUnknown;
    static constexpr Uid iid = makeUid(0x3A2C4214, 0x346349FE, 0xB2C4F397, 0xB9695A44);

    virtual int32_t getEventCount() = 0;
    virtual Result getEvent(int32_t index, Event* event) = 0;
    virtual Result addEvent(Event* event) = 0;
};

// The ids as they lie in memory, copied apart from the words above so that a slip in either shows.
static_assert(FUnknown::iid ==
              Uid{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46});
static_assert(IPluginFactory::iid ==
              Uid{0x1C, 0x81, 0x4D, 0x7A, 0x11, 0x52, 0x1F, 0x4A, 0xAE, 0xD9, 0xD2, 0xEE, 0x0B, 0x43, 0xBF, 0x9F});
// Leading zeros of the first word end up last among its bytes: 0x0007B650 lies as 50 B6 07 00.
static_assert(IPluginFactory2::iid ==
              Uid{0x50, 0xB6, 0x07, 0x00, 0x4B, 0xF2, 0x0B, 0x4C, 0xA4, 0x64, 0xED, 0xB9, 0xF0, 0x0B, 0x2A, 0xBB});
static_assert(IPluginFactory3::iid ==
              Uid{0xAB, 0xA2, 0x55, 0x45, 0x23, 0xC1, 0x57, 0x4E, 0x9B, 0x12, 0x29, 0x10, 0x36, 0x87, 0x89, 0x31});
static_assert(IPluginBase::iid ==
              Uid{0xDB, 0x8D, 0x88, 0x22, 0x6E, 0x15, 0xAE, 0x45, 0x83, 0x58, 0xB3, 0x48, 0x08, 0x19, 0x06, 0x25});
static_assert(IComponent::iid ==
              Uid{0x31, 0xFF, 0x31, 0xE8, 0xD5, 0xF2, 0x01, 0x43, 0x92, 0x8E, 0xBB, 0xEE, 0x25, 0x69, 0x78, 0x02});
static_assert(IAudioProcessor::iid ==
              Uid{0x99, 0x3F, 0x04, 0x42, 0xDA, 0xB7, 0x3C, 0x45, 0xA5, 0x69, 0xE7, 0x9D, 0x9A, 0xAE, 0xC3, 0x3D});
static_assert(IEditController::iid ==
              Uid{0xE3, 0xBB, 0xD7, 0xDC, 0x42, 0x77, 0x8D, 0x44, 0xA8, 0x74, 0xAA, 0xCC, 0x97, 0x9C, 0x75, 0x9E});
static_assert(IEditController2::iid ==
              Uid{0x59, 0xFE, 0x4E, 0x7F, 0x20, 0xF3, 0x67, 0x49, 0xAC, 0x27, 0xA3, 0xAE, 0xAF, 0xB6, 0x30, 0x38});
static_assert(IUnitInfo::iid ==
              Uid{0xB5, 0xD6, 0x4B, 0x3D, 0x3A, 0x91, 0xD2, 0x4F, 0xA8, 0x86, 0xE7, 0x68, 0xA5, 0xEB, 0x92, 0xC1});
static_assert(IProgramListData::iid ==
              Uid{0x1F, 0xB0, 0x83, 0x86, 0x35, 0x7B, 0x70, 0x4F, 0xA2, 0x65, 0x1D, 0xEC, 0x35, 0x3A, 0xF4, 0xFF});
static_assert(IMidiMapping::iid ==
              Uid{0xF7, 0xF9, 0x0F, 0xDF, 0xB7, 0x49, 0x69, 0x46, 0xB6, 0x3A, 0xB7, 0x32, 0x7A, 0xDB, 0xF5, 0xE5});
static_assert(IPlugView::iid ==
              Uid{0x07, 0x25, 0xC3, 0x5B, 0x60, 0xD0, 0xEA, 0x49, 0xA6, 0x15, 0x1B, 0x52, 0x2B, 0x75, 0x5B, 0x29});
static_assert(IHostApplication::iid ==
              Uid{0xCC, 0x95, 0xE5, 0x58, 0x2D, 0xDB, 0x69, 0x49, 0x8B, 0x6A, 0xAF, 0x8C, 0x36, 0xA6, 0x64, 0xE5});
static_assert(IComponentHandler::iid ==
              Uid{0xA3, 0xBE, 0xA0, 0x93, 0xD0, 0x0B, 0xDB, 0x45, 0x8E, 0x89, 0x0B, 0x0C, 0xC1, 0xE4, 0x6A, 0xC6});
static_assert(IUnitHandler::iid ==
              Uid{0xF8, 0x47, 0x51, 0x4B, 0x54, 0x46, 0x6B, 0x48, 0x8D, 0xAB, 0x30, 0xBA, 0x16, 0x3A, 0x3C, 0x56});
static_assert(IPlugFrame::iid ==
              Uid{0x01, 0xAF, 0x7F, 0x36, 0xA9, 0xAF, 0x93, 0x46, 0x8D, 0x4D, 0xA2, 0xA0, 0xED, 0x08, 0x82, 0xA3});
static_assert(IBStream::iid ==
              Uid{0xA2, 0x6E, 0xBF, 0xC3, 0x99, 0x30, 0x52, 0x47, 0x9B, 0x6B, 0xF9, 0x90, 0x1E, 0xE3, 0x3E, 0x9B});
static_assert(IParameterChanges::iid ==
              Uid{0x63, 0x96, 0x77, 0xA4, 0xB6, 0x0B, 0x56, 0x4A, 0xB4, 0x43, 0x84, 0xA8, 0x46, 0x6F, 0xEB, 0x9D});
static_assert(IParamValueQueue::iid ==
              Uid{0x18, 0x3A, 0x26, 0x01, 0x07, 0xED, 0x6F, 0x4F, 0x98, 0xC9, 0xD3, 0x56, 0x46, 0x86, 0xF9, 0xBA});
// A new interface needs an assertion like these. Without it a mistyped id still compiles and shows
// only when queryInterface answers kNoInterface.
static_assert(IEventList::iid ==
              Uid{0x14, 0x42, 0x2C, 0x3A, 0x63, 0x34, 0xFE, 0x49, 0xB2, 0xC4, 0xF3, 0x97, 0xB9, 0x69, 0x5A, 0x44});

}  // namespace Vst3
