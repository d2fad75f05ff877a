#pragma once
// [SECTION] ListLeader
// The recycling grid list: a scene component on a scroll view that shows a list of models as a grid
// of rows, optionally split into groups that each sit in a content object of their own (scrollContents,
// one per group, stacked in the scroll view's content with GroupSpacing between groups). Every model
// has a light slot (TContainer, laid out by the group's grid so the content has its full size); heavy
// cells (TCell) exist only for the rows in the view and one row on each side, and go through a reuse
// pool (last in, first out) as rows leave and enter that range.
//
// Rows: group g holds ceil(size_g / columns) rows, numbered on from the rows of the groups before it;
// a content offset maps to a row through the same sums, the spacing before each group included. A cell
// size of zero (or no columns) shows nothing. Concrete lists give the row pitch (CellHeight, CellWidth),
// the column count and the models; they call LoadCells after SetupModels.
//
// TContainer derives from ListCellContainer<TCell>, TCell from ListCell<TSource>. Main thread only.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/list/ListCell.h"
#include "ui/list/ListCellContainer.h"

namespace Ostrel::List {

enum class DirType { Vertical = 0, Horizontal = 1 };

template <class TContainer, class TCell, class TSource>
class ListLeader : public engine::Component {
public:
    // [SECTION] Settings (set on the template)
    DirType dirType = DirType::Vertical;
    std::string cellContainerPrefab;  // template path of the slot (its root carries a TContainer)
    std::string cellPrefab;           // template path of the cell (its root carries a TCell); its size is the cell size
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<engine::RectTransform>> scrollContents;  // one per group

    ~ListLeader() override = default;

    // [SECTION] What a concrete list gives
    virtual void GetModels() = 0;
    virtual float CellHeight() = 0;  // row pitch of a vertical list
    virtual float CellWidth() = 0;   // column pitch of a horizontal list
    virtual float GroupSpacing() { return 100.f; }
    virtual int CellColumnCount() = 0;
    virtual void SetupModels(std::vector<TSource> list) { models = std::move(list); }
    virtual void EnableList() { LoadCells(false); }
    virtual void ElementInit(TContainer& container, const TSource& model, int index) {
        (void)index;
        if (TCell* cell = container.Element()) cell->SetData(model);
    }
    virtual void CalculateGroupContentCap() { groupContentCap = {int(models.size())}; }

    // [SECTION] Use
    void LoadCells(bool isRefresh) {
        TryInit();
        SetData(isRefresh);
    }
    const std::vector<TSource>& GetDataList() const { return models; }
    int Size() const { return int(models.size()); }
    const std::vector<engine::Ref<TContainer>>& CellContainers() const { return cellContainers_; }
    void ScrollToCell(int index) {
        engine::ScrollRect* scroll = scrollRect.Get();
        engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
        if (content == nullptr) return;
        const glm::vec2 at = content->AnchoredPosition();
        content->SetAnchoredPosition({at.x, std::max(0.f, CellHeight() * float(index - 1))});
    }
    void OnUpdate() {
        for (int row = minRowIndex; row <= maxRowIndex; ++row) {
            auto it = allCellsByRow.find(row);
            if (it == allCellsByRow.end()) continue;
            for (int index : it->second) {
                TContainer* slot = Slot(index);
                if (slot != nullptr && slot->Element() != nullptr) slot->Element()->OnUpdate();
            }
        }
    }
    void OnValueChanged(glm::vec2) {
        if (!isLoaded) return;
        CalculateVisibleRowRange();
        AdjustCurrentCells(false);
    }

    // [SECTION] State (tests)
    int MinRowIndex() const { return minRowIndex; }
    int MaxRowIndex() const { return maxRowIndex; }
    int LiveCellCount() const {
        int count = 0;
        for (const auto& slot : cellContainers_) count += (slot && slot->Element() != nullptr) ? 1 : 0;
        return count;
    }
    int PooledCellCount() const { return int(cellReusePool.size()); }
    int CellsMade() const { return cellsMade_; }
    int CalculateCellRow(int index) const {
        const int columns = ColumnsOrZero();
        if (columns <= 0 || index < 0) return 0;
        int rowsBefore = 0;
        for (int size : groupContentCap) {
            if (index < size) return rowsBefore + index / columns;
            index -= size;
            rowsBefore += RowsOf(size, columns);
        }
        return rowsBefore + index / columns;  // past the groups: rows after the last one
    }
    int GroupIndexByCellIndex(int index) const {
        for (int g = 0; g < int(groupContentCap.size()); ++g) {
            if (index < groupContentCap[std::size_t(g)]) return g;
            index -= groupContentCap[std::size_t(g)];
        }
        return -1;
    }
    // The row a content offset falls on; an offset in the spacing before a group falls on its first row.
    int CalculateContentRow(float offset) {
        const float cellSize = CellSize();
        const int columns = ColumnsOrZero();
        if (cellSize <= 0.f || columns <= 0) return 0;
        float start = 0.f;
        int rowsBefore = 0;
        const int groups = int(groupContentCap.size());
        for (int g = 0; g < groups; ++g) {
            if (g > 0 && offset < start) return rowsBefore;
            const int rows = RowsOf(groupContentCap[std::size_t(g)], columns);
            const float end = start + float(rows) * cellSize;
            if (offset < end || g == groups - 1) return rowsBefore + int(std::floor((offset - start) / cellSize));
            start = end + GroupSpacing();
            rowsBefore += rows;
        }
        return int(std::floor(offset / cellSize));
    }

protected:
    void OnDestroy() override {
        if (engine::ScrollRect* scroll = scrollRect.Get(); scroll != nullptr && !listener_.IsEmpty()) {
            scroll->OnValueChanged().RemoveListener(listener_);  // only its own
        }
    }

    std::vector<TSource> models;
    std::vector<int> groupContentCap;
    std::map<int, std::vector<int>> allCellsByRow;
    std::vector<engine::Ref<TCell>> cellReusePool;  // idle cells, last in first out
    int minCellRow = 0, maxCellRow = -1;
    int minRowIndex = 0, maxRowIndex = -1;
    float cellHeight = 0.f, cellWidth = 0.f;
    bool isLoaded = false;

private:
    static int RowsOf(int size, int columns) { return size <= 0 ? 0 : (size + columns - 1) / columns; }
    int ColumnsOrZero() { return std::max(0, CellColumnCount()); }
    int ColumnsOrZero() const { return std::max(0, const_cast<ListLeader*>(this)->CellColumnCount()); }
    float CellSize() { return dirType == DirType::Vertical ? CellHeight() : CellWidth(); }

    TContainer* Slot(int index) const {
        return index >= 0 && index < int(cellContainers_.size()) ? cellContainers_[std::size_t(index)].Get() : nullptr;
    }

    void TryInit() {
        if (isLoaded) return;
        isLoaded = true;
        if (engine::ScrollRect* scroll = scrollRect.Get()) {
            listener_ = engine::UiEvent<glm::vec2>::Listener::Bind(this, &ListLeader::OnValueChanged);
            scroll->OnValueChanged().AddListener(listener_);
        }
        if (TCell* probe = MakeCell(nullptr)) {
            const glm::vec2 size = engine::RectTransform::Ensure(probe->GetSceneObject())->Size();
            cellWidth = size.x;
            cellHeight = size.y;
            Park(*probe);
        }
        GetModels();
    }

    engine::RectTransform* GetScrollContent(int index) const {
        if (scrollContents.empty()) return nullptr;
        const int g = GroupIndexByCellIndex(index);
        // A model past the groups goes to the last one: never group -1.
        const std::size_t at = g < 0 ? scrollContents.size() - 1 : std::min(std::size_t(g), scrollContents.size() - 1);
        return scrollContents[at].Get();
    }

    void SetData(bool isRefresh) {
        InitCellContainers();
        CalculateVisibleRowRange();
        AdjustCurrentCells(isRefresh);
    }

    void InitCellContainers() {
        const int count = int(models.size());
        const int slots = int(cellContainers_.size());
        if (count > slots) {
            CalculateGroupContentCap();
            for (int i = slots; i < count; ++i) {
                engine::RectTransform* parent = GetScrollContent(i);
                engine::SceneObject* root =
                    engine::SceneObject::Instantiate(cellContainerPrefab, parent != nullptr ? parent->GetSceneObject() : nullptr);
                TContainer* slot = root != nullptr ? root->GetComponent<TContainer>() : nullptr;
                if (slot == nullptr) {
                    LOG_ERROR("ListLeader: the slot template \"", cellContainerPrefab, "\" gave no slot");
                    if (root != nullptr) engine::SceneObject::Destroy(root);
                    cellContainers_.emplace_back(nullptr);
                    continue;
                }
                engine::RectTransform::Ensure(root)->SetSizeDelta({cellWidth, cellHeight});
                cellContainers_.emplace_back(slot);
                allCellsByRow[CalculateCellRow(i)].push_back(i);
            }
        } else if (count < slots) {
            for (int i = slots - 1; i >= count; --i) {
                const int row = CalculateCellRow(i);
                if (auto it = allCellsByRow.find(row); it != allCellsByRow.end()) {
                    std::erase(it->second, i);
                    if (it->second.empty()) allCellsByRow.erase(it);
                }
                if (TContainer* slot = Slot(i)) {
                    RecycleCell(i);
                    engine::SceneObject::Destroy(slot->GetSceneObject());
                }
            }
            cellContainers_.resize(std::size_t(count));
            CalculateGroupContentCap();
        }
    }

    void CalculateVisibleRowRange() {
        engine::ScrollRect* scroll = scrollRect.Get();
        engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
        if (content == nullptr || CellSize() <= 0.f || ColumnsOrZero() <= 0) {
            minRowIndex = 0;
            maxRowIndex = -1;  // nothing to show
            return;
        }
        const engine::RectTransform* view =
            scroll->Viewport() != nullptr ? scroll->Viewport() : engine::RectTransform::Of(scroll->GetSceneObject());
        float offset = 0.f, extent = 0.f;
        if (dirType == DirType::Vertical) {
            offset = content->AnchoredPosition().y;
            extent = view != nullptr ? view->Size().y : 0.f;
        } else {
            offset = -content->AnchoredPosition().x;
            extent = view != nullptr ? view->Size().x : 0.f;
        }
        minRowIndex = CalculateContentRow(offset) - 1;
        maxRowIndex = CalculateContentRow(offset + extent) + 1;
    }

    void AdjustCurrentCells(bool isRefresh) {
        if (!isRefresh && minRowIndex == minCellRow && maxRowIndex == maxCellRow) return;
        if (isRefresh || minRowIndex != minCellRow) {
            for (int row = minCellRow; row <= minRowIndex - 1 && row <= maxCellRow; ++row) RecycleCellByRow(row);
        }
        if (maxCellRow >= maxRowIndex) {
            for (int row = std::max(maxRowIndex, minCellRow); row <= maxCellRow; ++row) RecycleCellByRow(row);
        }
        // Rows that left the range entirely (a jump) go back too.
        for (int row = minCellRow; row <= maxCellRow; ++row) {
            if (row < minRowIndex || row > maxRowIndex) RecycleCellByRow(row);
        }
        for (int row = minRowIndex; row <= maxRowIndex; ++row) {
            auto it = allCellsByRow.find(row);
            if (it == allCellsByRow.end()) continue;
            for (int index : it->second) {
                TContainer* slot = Slot(index);
                if (slot == nullptr || index >= int(models.size())) continue;
                if (slot->Element() == nullptr) slot->SetElement(GetCellElement(*slot));
                ElementInit(*slot, models[std::size_t(index)], index);
            }
        }
        minCellRow = minRowIndex;
        maxCellRow = maxRowIndex;
    }

    void RecycleCellByRow(int row) {
        auto it = allCellsByRow.find(row);
        if (it == allCellsByRow.end()) return;
        for (int index : it->second) RecycleCell(index);
    }

    void RecycleCell(int index) {
        TContainer* slot = Slot(index);
        if (slot == nullptr) return;
        TCell* cell = slot->Element();
        if (cell == nullptr) return;
        cellReusePool.emplace_back(cell);
        slot->SetElement(nullptr);
    }

    TCell* GetCellElement(TContainer& slot) {
        while (!cellReusePool.empty()) {
            engine::Ref<TCell> ref = cellReusePool.back();
            cellReusePool.pop_back();
            if (TCell* cell = ref.Get()) return cell;
        }
        return MakeCell(slot.GetSceneObject());
    }

    TCell* MakeCell(engine::SceneObject* parent) {
        engine::SceneObject* root = engine::SceneObject::Instantiate(cellPrefab, parent);
        TCell* cell = root != nullptr ? root->GetComponent<TCell>() : nullptr;
        if (cell == nullptr) {
            if (root != nullptr) {
                LOG_ERROR("ListLeader: the cell template \"", cellPrefab, "\" gave no cell");
                engine::SceneObject::Destroy(root);
            }
            return nullptr;
        }
        ++cellsMade_;
        return cell;
    }

    void Park(TCell& cell) {
        if (engine::SceneObject* self = GetSceneObject()) {
            cell.GetTransform().SetParent(&self->Root()->GetTransform(), false);
        }
        cell.GetSceneObject()->SetActive(false);
        cellReusePool.emplace_back(&cell);
    }

    std::vector<engine::Ref<TContainer>> cellContainers_;
    engine::UiEvent<glm::vec2>::Listener listener_;
    int cellsMade_ = 0;
};

}  // namespace Ostrel::List
