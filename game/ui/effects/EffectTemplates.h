#pragma once
// The object templates of the visual helpers:
//   "PoolingObjects/Effects/Fx_ChangePlayer_90001"  the burst shown while one ship model
//                                                   changes into another
// Call once before the first scene that uses them loads its pool.
#include <string_view>

inline constexpr std::string_view kChangePlayerEffectTemplate = "PoolingObjects/Effects/Fx_ChangePlayer_90001";

void RegisterEffectTemplates();
