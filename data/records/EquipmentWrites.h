#pragma once
// [SECTION] EquipmentWrites
// Writes of owned equipment that touch only the columns they are about. Wearing and taking off write
// the wearer column alone, and enhancing the grade and points alone, so a stale copy of an item held by
// a screen can never put an old grade or an old wearer back. Each write must change exactly the one row
// it names: a missing item is a failure, not a silent success. Callers group them in a Transaction.

class DbConnection;

namespace EquipmentWrites {

// HeroDataId of item itemId := heroDataId (0 takes it off).
bool SetWearer(DbConnection& db, int itemId, int heroDataId);
// Lv and RemainPoints of item itemId.
bool SetGrade(DbConnection& db, int itemId, int lv, int remainPoints);
// Deletes item itemId.
bool Delete(DbConnection& db, int itemId);

}  // namespace EquipmentWrites
