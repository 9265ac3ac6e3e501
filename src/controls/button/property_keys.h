#pragma once
// The button's names in its host's property bag and in its change notices.
// Every reader, writer and notice takes its key from here.

namespace quorvane::button_key {

inline constexpr char kButtonType[] = "BTYPE";
inline constexpr char kCaption[] = "TX";
inline constexpr char kEnabled[] = "ENAB";
inline constexpr char kFont[] = "FONT";
inline constexpr char kColorScheme[] = "COLTYPE";
inline constexpr char kShowFocusRect[] = "FOCUSR";
inline constexpr char kBackColor[] = "BCOL";
inline constexpr char kBackOver[] = "BCOLO";
inline constexpr char kForeColor[] = "FCOL";
inline constexpr char kForeOver[] = "FCOLO";
inline constexpr char kMaskColor[] = "MCOL";
inline constexpr char kMousePointer[] = "MPTR";
inline constexpr char kMouseIcon[] = "MICON";
inline constexpr char kPictureNormal[] = "PICN";
inline constexpr char kPictureOver[] = "PICH";
// PictureOver is saved under kPictureOver but announced under this name.
inline constexpr char kPictureOverNotice[] = "PICO";
inline constexpr char kUseMaskColor[] = "UMCOL";
inline constexpr char kSoftBevel[] = "SOFT";
inline constexpr char kPicturePosition[] = "PICPOS";
inline constexpr char kUseGreyscale[] = "NGREY";
inline constexpr char kSpecialEffect[] = "FX";
inline constexpr char kHandPointer[] = "HAND";
inline constexpr char kCheckBoxBehaviour[] = "CHECK";
inline constexpr char kValue[] = "VALUE";

// The persisted keys, in saving order.
inline constexpr const char* kSaved[] = {
    kButtonType, kCaption,      kEnabled,        kFont,          kColorScheme, kShowFocusRect,
    kBackColor,  kBackOver,     kForeColor,      kForeOver,      kMaskColor,   kMousePointer,
    kMouseIcon,  kPictureNormal, kPictureOver,   kUseMaskColor,  kSoftBevel,   kPicturePosition,
    kUseGreyscale, kSpecialEffect, kHandPointer, kCheckBoxBehaviour, kValue,
};

}  // namespace quorvane::button_key
