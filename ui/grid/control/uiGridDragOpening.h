#pragma once
// Drag opening: something dragged and held over a level tab (or a row's expand button) opens it after the grid's
// DragOpeningWaitTime. TuiCustomGridDragOpenInfo says what the pause would open; TuiGridDragOpening waits for it on a
// timer, restarting the wait when the drag moves to something else and cancelling it when the drag leaves.

#include <cstdint>
#include <memory>

namespace ui {

class TuiCustomGrid;
class TuiGridLevel;
class TuiTimer;

class TuiCustomGridDragOpenInfo {
public:
    virtual ~TuiCustomGridDragOpenInfo() = default;
    // Both would open the same thing.
    virtual bool Equals(const TuiCustomGridDragOpenInfo& other) const = 0;
    virtual void Run() = 0;
};

// Opens a level's tab: the level becomes active.
class TuiGridDragOpenInfoTab : public TuiCustomGridDragOpenInfo {
public:
    explicit TuiGridDragOpenInfoTab(TuiGridLevel& level) : FLevel(level) {}
    TuiGridLevel& Level() const { return FLevel; }
    bool Equals(const TuiCustomGridDragOpenInfo& other) const override;
    void Run() override;

private:
    TuiGridLevel& FLevel;
};

class TuiGridDragOpening {
public:
    explicit TuiGridDragOpening(TuiCustomGrid& grid);
    ~TuiGridDragOpening();
    TuiGridDragOpening(const TuiGridDragOpening&) = delete;
    TuiGridDragOpening& operator=(const TuiGridDragOpening&) = delete;

    // Waits to run info; the same as the one waiting keeps the wait running, another starts it again.
    void Start(std::unique_ptr<TuiCustomGridDragOpenInfo> info);
    // Nothing waits any more.
    void Stop();
    bool IsWaiting() const { return FInfo != nullptr; }

private:
    void Tick();

    TuiCustomGrid& FGrid;
    std::unique_ptr<TuiCustomGridDragOpenInfo> FInfo;
    // Freed to stop; its own tick only disables it.
    std::unique_ptr<TuiTimer> FTimer;
    bool FTicking = false;
};

} // namespace ui
