#pragma once
// What gadgets report: records in one first-in first-out queue, taken one at
// a time by the application, which then reads the current event.
#include <memory>
#include <string>

#include "toolkit/object.hpp"

namespace toolkit {

class zim_TGadget;

enum zim_EventId {
    EVENT_SET_SCREEN = 1,
    EVENT_GADGET_ACTION = 11,
    EVENT_GADGET_SELECT = 12,
    EVENT_GADGET_OPEN = 13,
    EVENT_GADGET_CLOSE = 14,
    EVENT_HIDE = 15,
    EVENT_SHOW = 16,
    EVENT_MOUSE_OVER = 21,
};

class zim_TEvent;
using EventRef = std::shared_ptr<zim_TEvent>;

class zim_TEvent {
  public:
    int gID = 0;
    zim_TGadget* gSource = nullptr;
    int gData = 0;
    int gX = 0, gY = 0;
    Object gExtra;

    std::string ToString() const;
    // Makes the event and queues it.
    static EventRef Create(int id, zim_TGadget* source, int data, int x, int y, Object extra = {});
};

// How every gadget raises an event: queued, and copied to the source's
// parent when that parent collects its children's events.
void zim_CreateEvent(int id, zim_TGadget* source, int data, int x, int y, Object extra = {});
void zim_PostEvent(EventRef event);
int zim_CountEvents();
// Takes the first queued event as the current one and returns its id; 0
// with the current event unchanged when the queue is empty.
int zim_PollEvent();
int zim_EventID();
int zim_EventData();
int zim_EventX();
int zim_EventY();
zim_TGadget* zim_EventSource();
std::string zim_EventSourceName();
Object zim_EventExtra();
std::string zim_EventString();

}  // namespace toolkit
