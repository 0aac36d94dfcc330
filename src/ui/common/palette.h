#pragma once

#include <cstdint>

// Every colour of the program's windows and of the pictures it draws, as 0x00BBGGRR values
// (VbColor turns them into QColors). 0x800000nn stands for the platform's system colour nn.
namespace corvane {

// System colours.
inline constexpr uint32_t kWindowBackground = 0x80000005;
inline constexpr uint32_t kWindowText = 0x80000008;
inline constexpr uint32_t kButtonFace = 0x8000000F;
inline constexpr uint32_t kButtonText = 0x80000012;

// The windows.
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kWhite = 0xFFFFFF;
inline constexpr uint32_t kGreen = 0x00FF00;      // bright: answered, the flash of Start
inline constexpr uint32_t kStartGreen = 0x00C000; // the Start button
inline constexpr uint32_t kBlue = 0xFF0000;
inline constexpr uint32_t kCyan = 0xFFFF00;
inline constexpr uint32_t kDarkRed = 0x0000C0;
inline constexpr uint32_t kOrange = 0x0080FF;
inline constexpr uint32_t kBrown = 0x004080;
inline constexpr uint32_t kNavy = 0x800000;
inline constexpr uint32_t kDialogGrey = 0xE0E0E0;
inline constexpr uint32_t kPaleYellow = 0xC0FFFF; // the reviewed question
inline constexpr uint32_t kPaleOrange = 0xC0E0FF; // the reviewed answers
inline constexpr uint32_t kPaleCyan = 0xFFFFC0;   // the background information

// The frame of a text box, whatever colour its text has.
inline constexpr uint32_t kTextBoxFrame = kWindowText;

// The program's pointer: a hand over the clickable surfaces.
inline constexpr uint32_t kPointerHand = 0xC8ECFF;

// The keyboard focus frame: black dots on white, seen on every background.
inline constexpr uint32_t kFocusDots = kBlack;
inline constexpr uint32_t kFocusGround = kWhite;

// The banner of the test-selection dialog: a dawn sky over a runway.
inline constexpr uint32_t kBannerSkyTop = 0x632A0B;
inline constexpr uint32_t kBannerSkyHigh = 0xC06F2F;
inline constexpr uint32_t kBannerSkyLow = 0xE6C39F;
inline constexpr uint32_t kBannerHorizon = 0x9CD2F4;
inline constexpr uint32_t kBannerSunCore = 0xD6F4FF;
inline constexpr uint32_t kBannerSunGlow = 0x96D6FF;
inline constexpr uint32_t kBannerSunEdge = 0x8CC8FF;
inline constexpr uint32_t kBannerGroundFar = 0x3A4A3C;
inline constexpr uint32_t kBannerGroundNear = 0x1E261C;
inline constexpr uint32_t kBannerHills = 0x4F3D2E;
inline constexpr uint32_t kBannerRunway = 0x635B55;
inline constexpr uint32_t kBannerRunwayMarks = 0xE8F2F2;
inline constexpr uint32_t kBannerAircraft = 0x331B0E;
inline constexpr uint32_t kBannerLetterShadow = 0x301406;

} // namespace corvane
