/*
 * Each spy takes part in routing through the handler interfaces it implements and passes what
 * arrives to a common base, which logs it and keeps the data. Spies given the same journal produce
 * one list in order of arrival, so a test can compare the order of events across objects. The
 * split into press, drag and drop spies lets a test choose which events an object handles.
 */
#pragma once
// Behaviours that record the pointer events they receive as "<name>.<Event>".

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/PointerEvents.h"

namespace TestSupport {

class PointerSpyBase : public Platform::Behaviour {
public:
    PointerSpyBase(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}

    // Data of the latest event of whatever kind, held as a copy so that a test can read it after
    // the frame.
    Platform::PointerEventData last;

protected:
    void Record(const char* event, const Platform::PointerEventData& data) {
        _journal.push_back(_name + "." + event);
        last = data;
    }

private:
    // A reference, not a copy: the vector belongs to the caller and must outlive the spy.
    std::vector<std::string>& _journal;
    std::string _name;
};

// Down, up and click.
class PressSpy : public PointerSpyBase,
                 public Platform::IPointerDownHandler,
                 public Platform::IPointerUpHandler,
                 public Platform::IPointerClickHandler {
public:
    using PointerSpyBase::PointerSpyBase;
    void OnPointerDown(Platform::PointerEventData& data) override { Record("Down", data); }
    void OnPointerUp(Platform::PointerEventData& data) override { Record("Up", data); }
    void OnPointerClick(Platform::PointerEventData& data) override { Record("Click", data); }
};

// Begin, drag and end.
class DragSpy : public PointerSpyBase,
                public Platform::IBeginDragHandler,
                public Platform::IDragHandler,
                public Platform::IEndDragHandler {
public:
    using PointerSpyBase::PointerSpyBase;
    void OnBeginDrag(Platform::PointerEventData& data) override { Record("BeginDrag", data); }
    void OnDrag(Platform::PointerEventData& data) override { Record("Drag", data); }
    void OnEndDrag(Platform::PointerEventData& data) override { Record("EndDrag", data); }
};

// Kept apart from DragSpy because the object that is dragged and the one dropped on are different.
class DropSpy : public PointerSpyBase, public Platform::IDropHandler {
public:
    using PointerSpyBase::PointerSpyBase;
    void OnDrop(Platform::PointerEventData& data) override { Record("Drop", data); }
};

}  // namespace TestSupport
