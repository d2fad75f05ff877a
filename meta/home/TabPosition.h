#pragma once
// [SECTION] TabPosition
// The positions of the home screen's tab pages.
enum class TabPosition : int { Shop = 0, Heroes = 1, Home = 2, Events = 3, Pvp = 4 };
