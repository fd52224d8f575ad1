/*
 * Hands hand-built SDL events to the translation service and compares the engine events that come
 * out, written as short text lines, with expected lists. The fixture puts the translator and a
 * logging service into one tree and runs a frame before a log is compared. The translator carries
 * state from one event to the next, such as the window size, the fingers that are down and the
 * controls that are held, so the order of the events matters. Further tests cover key names and
 * stored codes, and the way from SDL's queue through a headless app to an action.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/service.h"
#include "engine/input/sdl_input.h"
#include "input_fixture.h"

using engine::Vec2;

namespace {

using Log = std::vector<std::string>;

// Rounding to whole numbers keeps small float errors from scaling out of the text, so positions
// can be compared as strings.
std::string at(Vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f,%.0f", p.x, p.y);
    return buf;
}

/// Writes each event the tree dispatches as one short line.
struct EventLog : engine::Service {
    explicit EventLog(Log& log) : log(log) {}
    void on_event(engine::InputEvent& e) override { log.push_back(describe(e)); }
    // The first class that matches decides the line, for example "key 44 down echo". A class not
    // handled here becomes "other", so an unexpected event still shows up and fails the
    // comparison.
    static std::string describe(const engine::InputEvent& e) {
        using namespace engine;
        auto updown = [](bool pressed) { return pressed ? " down" : " up"; };
        if (auto* k = dynamic_cast<const InputEventKey*>(&e))
            return "key " + std::to_string(static_cast<int>(k->key)) + updown(k->pressed) +
                   (k->echo ? " echo" : "");
        if (auto* b = dynamic_cast<const InputEventControllerButton*>(&e))
            return "button " + std::to_string(static_cast<int>(b->button)) + updown(b->pressed) +
                   " #" + std::to_string(b->device);
        if (auto* a = dynamic_cast<const InputEventControllerAxis*>(&e)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "axis %d %.2f #%d", static_cast<int>(a->axis), a->value,
                          a->device);
            return buf;
        }
        if (auto* c = dynamic_cast<const InputEventControllerConnection*>(&e))
            return std::string(c->connected ? "plugged" : "unplugged") + " #" +
                   std::to_string(c->device);
        if (auto* m = dynamic_cast<const InputEventMouseButton*>(&e))
            return "mouse " + std::to_string(static_cast<int>(m->button)) + updown(m->pressed) +
                   " " + at(m->position) + (m->from_touch ? " touch" : "");
        if (auto* m = dynamic_cast<const InputEventMouseMotion*>(&e))
            return "motion " + at(m->position) + " by " + at(m->relative);
        if (auto* w = dynamic_cast<const InputEventMouseWheel*>(&e))
            return "wheel " + at(w->delta) + " at " + at(w->position);
        if (auto* t = dynamic_cast<const InputEventScreenTouch*>(&e))
            return "touch " + std::to_string(t->index) + updown(t->pressed) + " " + at(t->position);
        if (auto* d = dynamic_cast<const InputEventScreenDrag*>(&e))
            return "drag " + std::to_string(d->index) + " " + at(d->position) + " by " +
                   at(d->relative);
        return "other";
    }
    // Refers to the fixture's log, which has to outlive this service. The fixture destroys the
    // rig, and the service with it, in TearDown.
    Log& log;
};

// Only the scancode is filled in, not the layout-dependent key symbol, so the key numbers in the
// log derive from the scancode: space is 44.
SDL_Event key_event(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}
SDL_Event button_event(Uint32 type, int button, int which) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.which = which;
    return e;
}
// SDL reports axes as signed 16-bit values, so `value` has to lie within -32768 to 32767 to
// survive the cast.
SDL_Event axis_event(int axis, int value, int which) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    e.caxis.which = which;
    return e;
}
// SDL gives `which` two meanings: a device index when a controller is added, an instance id when
// one is removed. The removal test therefore passes the same 7 that its button and axis events
// carry.
SDL_Event device_event(Uint32 type, int which) {
    SDL_Event e{};
    e.type = type;
    e.cdevice.which = which;
    return e;
}
SDL_Event resize_event(int w, int h) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}
SDL_Event focus_lost_event() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}
// Touch positions are fractions of the window, not pixels: 0.5 is the middle, and values above 1
// lie outside. The touch device is the same for all, so fingers differ by `finger` alone.
SDL_Event finger_event(Uint32 type, SDL_FingerID finger, float x, float y, float dx = 0,
                       float dy = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.dx = dx;
    e.tfinger.dy = dy;
    return e;
}
// Passing SDL_TOUCH_MOUSEID as `which` marks a mouse event that SDL made from a touch; the log
// then ends in "touch".
SDL_Event mouse_button_event(Uint32 type, int button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = static_cast<Uint8>(button);
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
SDL_Event motion_event(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}
// Sets the fractional `preciseY` and leaves the whole-number `y` alone, so the logged wheel delta
// has to come from the precise field.
SDL_Event wheel_event(float y, int x_at, int y_at) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = x_at;
    e.wheel.mouseY = y_at;
    return e;
}

/// The input of a tree with the platform translation in front, fed synthetic platform events.
class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0)
            << SDL_GetError();
        rig = std::make_unique<test::InputRig>();
        rig->tree.add_service(std::make_unique<EventLog>(log));
        sdl = rig->tree.add_service(std::make_unique<engine::SdlInput>(rig->tree, nullptr));
        // Starting the subsystems can queue events, for instance for controllers already attached.
        // They are drained here and their lines dropped, so that a test sees only what it feeds
        // itself.
        pump();
        log.clear();
    }
    void TearDown() override {
        // The rig goes first, so the translator is destroyed while SDL is still running. From here
        // on `sdl` points to nothing valid.
        rig.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
    }
    // Hands over the whole list before running one frame, so all events of a call fall into the
    // same frame, in list order.
    void feed(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) sdl->handle(e);
        rig->frame();
    }
    /// Hands the platform's own queued events over, as the app does.
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl->handle(e);
        rig->frame();
    }

    Log log;
    std::unique_ptr<test::InputRig> rig;
    // Borrowed: the tree inside `rig` owns the service.
    engine::SdlInput* sdl = nullptr;
};

}  // namespace

TEST_F(SdlInputTest, KeysAndControllerInputBecomeEngineEvents) {
    // The repeated key down becomes an echo. The unknown scancode, button 200 and axis 9 have no
    // engine counterpart and must leave no line. Both ends of the uneven range -32768 to 32767
    // come out as full deflection, -1.00 and 1.00.
    feed({key_event(SDL_KEYDOWN, SDL_SCANCODE_SPACE),
          key_event(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true),
          key_event(SDL_KEYUP, SDL_SCANCODE_SPACE), key_event(SDL_KEYDOWN, SDL_SCANCODE_UNKNOWN),
          button_event(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 4),
          button_event(SDL_CONTROLLERBUTTONDOWN, 200, 4),
          axis_event(SDL_CONTROLLER_AXIS_LEFTX, -32768, 4),
          axis_event(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 4), axis_event(9, 100, 4)});
    EXPECT_EQ(log, (Log{"key 44 down", "key 44 down echo", "key 44 up", "button 13 down #4",
                        "axis 0 -1.00 #4", "axis 4 1.00 #4"}));
    EXPECT_TRUE(rig->input.is_action_pressed("ui_left"));
}

TEST_F(SdlInputTest, ControllerPulledOutWhileHeldLetsGo) {
    feed({button_event(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 7),
          axis_event(SDL_CONTROLLER_AXIS_LEFTY, 20000, 7)});
    EXPECT_TRUE(rig->input.is_action_pressed("jump"));
    log.clear();
    // A controller that is gone sends no release of its own, so the translator has to make up a
    // button release and an axis return to 0. Without them "jump" would stay pressed. The log was
    // cleared before, so it holds just these two lines.
    feed({device_event(SDL_CONTROLLERDEVICEREMOVED, 7)});
    EXPECT_EQ(log, (Log{"button 0 up #7", "axis 1 0.00 #7"}));
    EXPECT_FALSE(rig->input.is_action_pressed("jump"));
}

TEST_F(SdlInputTest, PluggedControllerIsOpenedCountedAndClosed) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 6;
    desc.nbuttons = 15;
    // Returns a device index, while later events and lookups use the instance id; the two must not
    // be mixed up.
    int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump();
    EXPECT_EQ(rig->input.connected_controller_count(), 1);
    // SDL finds a joystick by instance id only once it has been opened, so a non-null result shows
    // that the translator opened the controller during pump().
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    // Changes only the virtual device's state. The button event arises when SDL updates its
    // joysticks, which polling in pump() does.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    pump();
    EXPECT_TRUE(rig->input.is_action_pressed("ui_accept"));
    // The button is still held at this point, so the last check also covers the release on
    // unplugging.
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(rig->input.connected_controller_count(), 0);
    EXPECT_FALSE(rig->input.is_action_pressed("ui_accept"));
}

TEST_F(SdlInputTest, PointerAndTouchLandInViewCoordinates) {
    struct Case {
        int w, h;  // window size; 1280 x 1024 leaves bars of 152 above and below the view
        std::vector<SDL_Event> events;
        Log expected;
    };
    // The view is 1280 x 720. At 1920 x 1080 the scale is 1.5, so 960,540 becomes 640,360 and a
    // motion of 30,-15 becomes 20,-10, while the wheel delta stays unscaled. At 1280 x 1024 the
    // scale is 1 and the bar is (1024 - 720) / 2 = 152, so a finger at y 0.1484375 is at pixel 152
    // and lands on 0. The drag reports 128 although the event's own delta is 0, so it is measured
    // from the finger's last position. Finger 13 gets index 0 again, freed by finger 11.
    const Case cases[] = {
        {1280,
         720,
         {mouse_button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200)},
         {"mouse 1 down 100,200"}},
        {1920,
         1080,
         {mouse_button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 960, 540, SDL_TOUCH_MOUSEID),
          motion_event(300, 150, 30, -15), wheel_event(-1.0f, 0, 0)},
         {"mouse 3 up 640,360 touch", "motion 200,100 by 20,-10", "wheel 0,-1 at 0,0"}},
        {1280,
         1024,
         {finger_event(SDL_FINGERDOWN, 11, 0.5f, 0.5f),
          finger_event(SDL_FINGERDOWN, 12, 0.0f, 0.1484375f),
          finger_event(SDL_FINGERMOTION, 12, 0.1f, 0.1484375f),
          finger_event(SDL_FINGERUP, 11, 0.5f, 0.5f), finger_event(SDL_FINGERDOWN, 13, 1.0f, 0.5f)},
         {"touch 0 down 640,360", "touch 1 down 0,0", "drag 1 128,0 by 128,0", "touch 0 up 640,360",
          "touch 0 down 1280,360"}},
    };
    for (const Case& c : cases) {
        // The size must arrive before the pointer events, since their positions are converted with
        // it.
        sdl->handle(resize_event(c.w, c.h));
        for (const SDL_Event& e : c.events) sdl->handle(e);
        rig->frame();
        EXPECT_EQ(log, c.expected) << c.w << "x" << c.h;
        log.clear();
        sdl->handle(focus_lost_event());  // lifts whatever is still down
        // Lets anything the focus loss caused be dispatched before the log is cleared, so it
        // cannot turn up in the next case.
        rig->frame();
        log.clear();
    }
}

TEST_F(SdlInputTest, FingerEndingOutsideTheWindowOrWithoutFocusIsReleased) {
    // A release outside the window is reported unclamped: 1.25 * 1280 = 1600. The second release
    // of finger 1 and the motion of finger 5, which was never down, leave no line. Fingers 2 and 3
    // are still down when focus is lost and are lifted where they were last seen.
    feed({finger_event(SDL_FINGERDOWN, 1, 0.9f, 0.5f), finger_event(SDL_FINGERUP, 1, 1.25f, 0.5f),
          finger_event(SDL_FINGERUP, 1, 1.25f, 0.5f), finger_event(SDL_FINGERMOTION, 5, 0.1f, 0.1f),
          finger_event(SDL_FINGERDOWN, 2, 0.5f, 0.5f), finger_event(SDL_FINGERDOWN, 3, 0.25f, 0.5f),
          focus_lost_event()});
    EXPECT_EQ(log, (Log{"touch 0 down 1152,360", "touch 0 up 1600,360", "touch 0 down 640,360",
                        "touch 1 down 320,360", "touch 0 up 640,360", "touch 1 up 320,360"}));
}

TEST(KeyNames, PlatformNamesAndStoredNumbers) {
    EXPECT_EQ(engine::key_name(engine::Key::F11), "F11");
    EXPECT_EQ(engine::key_name(engine::Key::R), "R");
    EXPECT_EQ(engine::key_name(engine::Key::Left), "Left");
    EXPECT_EQ(engine::key_name(static_cast<engine::Key>(9000)), "");
    EXPECT_EQ(engine::key_from_code(44), engine::Key::Space);
    // A stored number may be out of range, so the conversion answers with nothing instead of an
    // invalid enum value. 0 is SDL's unknown scancode, and 512 is one past the end of its table.
    EXPECT_EQ(engine::key_from_code(0), std::nullopt);
    EXPECT_EQ(engine::key_from_code(512), std::nullopt);
    EXPECT_EQ(engine::button_from_code(4), engine::ControllerButton::Back);
    EXPECT_EQ(engine::button_from_code(21), std::nullopt);
    EXPECT_EQ(engine::button_from_code(-1), std::nullopt);
    EXPECT_FALSE(engine::is_mobile_platform());
}

TEST(InstallInput, TheAppsEventsReachTheTreesInput) {
    engine::App app({.headless = true});
    ASSERT_TRUE(app.init());
    engine::install_input(app);
    SDL_Event e = key_event(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    // SDL copies the event into its queue, which needs the event subsystem that init() has
    // started; run_frame() then picks it up.
    SDL_PushEvent(&e);
    app.run_frame();
    // This second install on the same tree has to return the Input already there, as a new one
    // would know nothing of the key press.
    EXPECT_TRUE(engine::Input::install(app.tree()).is_action_pressed("ui_accept"));
}
