/*
 * Carries what gadgets report to the application through one program-wide queue. An event enters
 * at the back, and a successful poll moves the front one into the current slot, which the
 * accessors then read until another poll replaces it. Events raised through zim_CreateEvent take a
 * second path as well, to the source's parent, so a container can react without polling.
 */
#include "toolkit/event.hpp"

#include <deque>

#include "toolkit/gadget.hpp"

namespace toolkit {

namespace {

struct EventQueue {
    std::deque<EventRef> queued;
    EventRef current;  // none until the first successful poll
};

EventQueue& Queue() {
    static EventQueue queue;
    return queue;
}

// The names serve the text form only; an id without a case is shown by number, for example 99 as
// "Unknown Event: 99".
std::string EventName(int id) {
    switch (id) {
        case EVENT_SET_SCREEN:
            return "SetScreen";
        case EVENT_GADGET_ACTION:
            return "GadgetAction";
        case EVENT_GADGET_SELECT:
            return "GadgetSelect";
        case EVENT_GADGET_OPEN:
            return "GadgetOpen";
        case EVENT_GADGET_CLOSE:
            return "GadgetClose";
        case EVENT_HIDE:
            return "Hide";
        case EVENT_SHOW:
            return "Show";
        case EVENT_MOUSE_OVER:
            return "MouseOver";
        default:
            return "Unknown Event: " + std::to_string(id);
    }
}

}  // namespace

std::string zim_TEvent::ToString() const {
    // An event may have no source, so the name is read only after a test.
    return "Event: " + EventName(gID) + " Data: " + std::to_string(gData) + " X: " + std::to_string(gX) +
           " Y: " + std::to_string(gY) +
           " Source: " + (gSource ? gSource->gName : std::string("External Source"));
}

EventRef zim_TEvent::Create(int id, zim_TGadget* source, int data, int x, int y, Object extra) {
    auto event = std::make_shared<zim_TEvent>();
    event->gID = id;
    event->gSource = source;
    event->gData = data;
    event->gX = x;
    event->gY = y;
    event->gExtra = std::move(extra);
    zim_PostEvent(event);
    return event;
}

void zim_CreateEvent(int id, zim_TGadget* source, int data, int x, int y, Object extra) {
    EventRef event = zim_TEvent::Create(id, source, data, x, y, std::move(extra));
    // Queue and parent share the same event object, so a change to it would be seen by both. The
    // parent decides in AddChildEvent whether to keep it.
    if (source != nullptr && source->gParent != nullptr) source->gParent->AddChildEvent(event);
}

void zim_PostEvent(EventRef event) {
    if (event) Queue().queued.push_back(std::move(event));
}

int zim_CountEvents() {
    return int(Queue().queued.size());
}

int zim_PollEvent() {
    EventQueue& queue = Queue();
    // Id 0 means nothing was waiting, so an event posted with id 0 would look like an empty queue
    // to a polling loop.
    if (queue.queued.empty()) return 0;
    queue.current = queue.queued.front();
    queue.queued.pop_front();
    return queue.current->gID;
}

// Every accessor reads this, so all of them work before the first poll.
static const zim_TEvent& Current() {
    // A default event stands in before the first poll, giving id 0, no source and an empty extra.
    static const zim_TEvent blank;
    const EventRef& current = Queue().current;
    return current ? *current : blank;
}

int zim_EventID() {
    return Current().gID;
}
int zim_EventData() {
    return Current().gData;
}
int zim_EventX() {
    return Current().gX;
}
int zim_EventY() {
    return Current().gY;
}
zim_TGadget* zim_EventSource() {
    return Current().gSource;
}

std::string zim_EventSourceName() {
    const zim_TGadget* source = zim_EventSource();
    return source ? source->gName : std::string();
}

Object zim_EventExtra() {
    return Current().gExtra;
}

std::string zim_EventString() {
    const EventRef& current = Queue().current;
    return current ? current->ToString() : std::string();
}

}  // namespace toolkit
