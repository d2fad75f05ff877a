#pragma once
// [SECTION] Battle-field constants
// The slot grid's sizes and a few named defaults of the battle field. Unit placement reads the five grid
// values; the others are named for the field and not consulted by the battle itself.

class CommonDefaults {
public:
    static inline int MAP_WIDTH = 15;
    static inline int MAP_HIGH = 15;
    static inline int TARGET_ROW_NUM = 20;
    static inline float ITEM_WIDTH = 3.2f;   // cell width (x)
    static inline float ITEM_HEIGHT = 3.2f;  // cell depth (z)
    static inline float SOLIDER_GAP = 1.f;   // gap between cells, also the grid's inset
    static inline int SELF_ROW_NUM = 3;      // cells per row of a slot grid (divisor for the column)
    static inline int SELF_COLUMN_NUM = 3;   // rows of a slot grid (divisor for the row, extent factor)
    static inline int Default_AtkDist = 6;
    static constexpr float SelfFirstLineZ = -40.f;
    static constexpr float TargetFirstLineZ = 15.f;
};
