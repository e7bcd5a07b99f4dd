#pragma once

// The program's name and version wherever they appear: captions, the splash, the settings
// store, the help file and the support e-mail.
namespace Product {

inline constexpr char Name[] = "Quorvane";
inline constexpr char Version[] = "1.0";
inline constexpr char HelpFile[] = "Quorvane.hlp";
inline constexpr char ApplauseFile[] = "Applause.wav";
inline constexpr char HomePage[] = QUORVANE_HOME_PAGE;
inline constexpr char SupportEmail[] = QUORVANE_SUPPORT_EMAIL;

} // namespace Product
