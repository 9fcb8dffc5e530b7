#include "vcl/controls/ControlTypes.h"

#include "vcl/system/Win32.h"

namespace vcl {

namespace {

// The keyboard state read for the message being handled.
struct TKeyboardSnapshot {
    uint64_t Handling = 0;
    LONG MessageTime = 0;
    DWORD MessagePosition = 0;
    uint8_t Keys[256] = {};
};

// Each message handling that begins takes a new number; 0 outside any handling, where nothing is kept.
thread_local uint64_t CurrentHandling = 0;
thread_local uint64_t LastHandling = 0;
thread_local int32_t HandlingDepth = 0;
thread_local TKeyboardSnapshot Snapshot;

const uint8_t* KeyboardState() {
    const LONG time = GetMessageTime();
    const DWORD position = GetMessagePos();
    if (CurrentHandling == 0 || Snapshot.Handling != CurrentHandling || Snapshot.MessageTime != time ||
        Snapshot.MessagePosition != position) {
        GetKeyboardState(Snapshot.Keys);
        Snapshot.Handling = CurrentHandling;
        Snapshot.MessageTime = time;
        Snapshot.MessagePosition = position;
    }
    return Snapshot.Keys;
}

bool KeyIsDown(int virtualKey) {
    return (KeyboardState()[virtualKey] & 0x80) != 0;
}

} // namespace

TMessageHandlingScope::TMessageHandlingScope() {
    ++HandlingDepth;
    CurrentHandling = ++LastHandling;
}

// The handling around a nested one keeps what the nested one read: the input taken meanwhile began handlings of its
// own or moved the last message's time and position.
TMessageHandlingScope::~TMessageHandlingScope() {
    if (--HandlingDepth == 0) {
        CurrentHandling = 0;
    }
}

TShiftState KeysToShiftState(uint32_t keys) {
    TShiftState shift;
    if (keys & MK_SHIFT) {
        shift.Include(ssShift);
    }
    if (keys & MK_CONTROL) {
        shift.Include(ssCtrl);
    }
    if (keys & MK_LBUTTON) {
        shift.Include(ssLeft);
    }
    if (keys & MK_RBUTTON) {
        shift.Include(ssRight);
    }
    if (keys & MK_MBUTTON) {
        shift.Include(ssMiddle);
    }
    if (KeyIsDown(VK_MENU)) {
        shift.Include(ssAlt);
    }
    return shift;
}

TShiftState KeyDataToShiftState(intptr_t keyData) {
    constexpr intptr_t AltDownFlag = 0x20000000;
    TShiftState shift;
    if (KeyIsDown(VK_SHIFT)) {
        shift.Include(ssShift);
    }
    if (KeyIsDown(VK_CONTROL)) {
        shift.Include(ssCtrl);
    }
    if (keyData & AltDownFlag) {
        shift.Include(ssAlt);
    }
    return shift;
}

TShiftState KeyboardStateToShiftState(const uint8_t* keyboardState) {
    constexpr struct {
        int VirtualKey;
        TShiftStateFlag Flag;
    } keyFlags[] = {{VK_SHIFT, ssShift},  {VK_CONTROL, ssCtrl},  {VK_MENU, ssAlt},
                    {VK_LBUTTON, ssLeft}, {VK_RBUTTON, ssRight}, {VK_MBUTTON, ssMiddle}};
    TShiftState shift;
    for (const auto& keyFlag : keyFlags) {
        if (keyboardState[keyFlag.VirtualKey] & 0x80) {
            shift.Include(keyFlag.Flag);
        }
    }
    return shift;
}

TShiftState ReadShiftState() {
    return KeyboardStateToShiftState(KeyboardState());
}

} // namespace vcl
