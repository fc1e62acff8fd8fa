/*
 * Defines the sound clips once, as a macro list that other code expands with its own X to get what
 * it needs. The enum below takes names and values from it, and the source file builds the name
 * table and a compile-time check from the same entries, so the three cannot drift apart. To add a
 * clip, append it with the next value, 125, and raise kAllClipNameCount to 126. Renaming an entry
 * also changes the text ToString returns, and with it the name looked up in the catalogue.
 */
#pragma once
// The names of every sound clip. The audio manager plays a clip by the text of its name
// ("Sfx_ClickDown"), which is also the clip's name in the audio catalogue.
#include <string_view>

// Name and value of every clip, in value order (values run without gaps).
#define GAME_ALL_CLIP_NAMES(X) \
  X(None, 0) \
  X(Sfx_ClickDown, 1) \
  X(Sfx_ClickUp, 2) \
  X(Sfx_LightningLoop, 3) \
  X(Sfx_Flamethrower, 4) \
  X(Sfx_Shot1, 5) \
  X(Sfx_Shot2, 6) \
  X(Sfx_Destroy1, 7) \
  X(Sfx_Destroy2, 8) \
  X(Sfx_Destroy3, 9) \
  X(Sfx_Destroy4, 10) \
  X(Sfx_Destroy5, 11) \
  X(Sfx_Destroy6, 12) \
  X(Sfx_Destroy7, 13) \
  X(Sfx_Destroy8, 14) \
  X(Sfx_Destroy9, 15) \
  X(Sfx_Destroy10, 16) \
  X(Sfx_CollectOverdrive, 17) \
  X(Sfx_CollectSupperPower, 18) \
  X(Sfx_CollectPower, 19) \
  X(Sfx_CollectHp, 20) \
  X(Sfx_CollectDroid, 21) \
  X(Sfx_CollectCoin, 22) \
  X(Sfx_Alarm1, 23) \
  X(Sfx_Alarm2, 24) \
  X(Sfx_Change, 25) \
  X(Sfx_Flying, 26) \
  X(Sfx_Victory, 27) \
  X(Sfx_Defeat, 28) \
  X(Bgm_Home1, 29) \
  X(Bgm_Home2, 30) \
  X(Bgm_Boss1, 31) \
  X(Bgm_Boss2, 32) \
  X(Bgm_Game1, 33) \
  X(Bgm_Game2, 34) \
  X(Bgm_Game3, 35) \
  X(Bgm_Game4, 36) \
  X(Bgm_Game5, 37) \
  X(Sfx_Destroy11, 38) \
  X(Sfx_Destroy12, 39) \
  X(Sfx_Destroy13, 40) \
  X(Sfx_Destroy14, 41) \
  X(Sfx_Destroy15, 42) \
  X(Sfx_Destroy16, 43) \
  X(Sfx_Destroy17, 44) \
  X(Sfx_Destroy18, 45) \
  X(Sfx_Destroy19, 46) \
  X(Sfx_Destroy20, 47) \
  X(Sfx_Transform1, 48) \
  X(Sfx_Transform2, 49) \
  X(Sfx_Transform3, 50) \
  X(Sfx_Transform4, 51) \
  X(Sfx_Transform5, 52) \
  X(Sfx_Transform6, 53) \
  X(Sfx_Transform7, 54) \
  X(Sfx_Transform8, 55) \
  X(Sfx_Transform9, 56) \
  X(Sfx_Transform10, 57) \
  X(Sfx_PlayerDestroy, 58) \
  X(Bgm_Home3, 59) \
  X(Bgm_Game6, 60) \
  X(Sfx_EnemyShoot1, 61) \
  X(Sfx_EnemyShoot2, 62) \
  X(Sfx_EnemyShoot3, 63) \
  X(Sfx_EnemyShoot4, 64) \
  X(Sfx_EnemyShoot5, 65) \
  X(Sfx_EnemyShoot6, 66) \
  X(Sfx_EnemyShoot7, 67) \
  X(Sfx_EnemyShoot8, 68) \
  X(Sfx_EnemyShoot9, 69) \
  X(Sfx_EnemyShoot10, 70) \
  X(Sfx_EnemyShoot11, 71) \
  X(Sfx_EnemyShoot12, 72) \
  X(Sfx_EnemyShoot13, 73) \
  X(Sfx_EnemyShoot14, 74) \
  X(Sfx_EnemyShoot15, 75) \
  X(Sfx_EnemyShoot16, 76) \
  X(Sfx_EnemyShoot17, 77) \
  X(Sfx_EnemyShoot18, 78) \
  X(Sfx_EnemyShoot19, 79) \
  X(Sfx_EnemyShoot20, 80) \
  X(Sfx_EnemyShoot21, 81) \
  X(Sfx_EnemyShoot22, 82) \
  X(Sfx_EnemyShoot23, 83) \
  X(Sfx_EnemyShoot24, 84) \
  X(Sfx_EnemyShoot25, 85) \
  X(Sfx_EnemyShoot26, 86) \
  X(Sfx_EnemyShoot27, 87) \
  X(Sfx_EnemyShoot28, 88) \
  X(Sfx_EnemyShoot29, 89) \
  X(Sfx_EnemyShoot30, 90) \
  X(Sfx_BossLaser1, 91) \
  X(Sfx_BossLaser2, 92) \
  X(Sfx_BossLaser3, 93) \
  X(Sfx_BossLaser4, 94) \
  X(Sfx_BossLaser5, 95) \
  X(Sfx_SawLoop, 96) \
  X(Sfx_Robot0, 97) \
  X(Sfx_Robot1, 98) \
  X(Sfx_Robot2, 99) \
  X(Sfx_Robot3, 100) \
  X(Sfx_Whoosh1, 101) \
  X(Sfx_Whoosh2, 102) \
  X(Sfx_Whoosh3, 103) \
  X(Sfx_Transform11, 104) \
  X(Sfx_Transform12, 105) \
  X(Sfx_Transform13, 106) \
  X(Sfx_Transform14, 107) \
  X(Sfx_Transform15, 108) \
  X(Sfx_Transform16, 109) \
  X(Sfx_Transform17, 110) \
  X(Sfx_Transform18, 111) \
  X(Sfx_Transform19, 112) \
  X(Sfx_Transform20, 113) \
  X(Sfx_Transform21, 114) \
  X(Sfx_Transform22, 115) \
  X(Sfx_Transform23, 116) \
  X(Sfx_Transform24, 117) \
  X(Bgm_Boss3, 118) \
  X(Bgm_Boss4, 119) \
  X(Bgm_Boss5, 120) \
  X(Sfx_Talk, 121) \
  X(Sfx_Die1, 122) \
  X(Sfx_Die2, 123) \
  X(Sfx_Die3, 124)

// Numbered families are not contiguous, so a clip cannot be reached by adding to the first of its
// family: Sfx_Destroy1 is 7 and Sfx_Destroy10 is 16, but Sfx_Destroy11 is 38. In the same way
// Sfx_Transform10 is 57 and Sfx_Transform11 is 104. Offsets hold just within an unbroken run.
enum class AllClipName : int {
#define GAME_CLIP_ENUMERATOR(name, value) name = value,
  GAME_ALL_CLIP_NAMES(GAME_CLIP_ENUMERATOR)
#undef GAME_CLIP_ENUMERATOR
};

// Counts None as well: values 0 to 124 make 125. The number is kept by hand, and the static_assert
// in the source file stops the build when it and the list disagree.
inline constexpr int kAllClipNameCount = 125;

// "Sfx_ClickDown" for AllClipName::Sfx_ClickDown; empty for a value outside the list.
std::string_view ToString(AllClipName clip);
