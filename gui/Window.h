// The base of every window of the layer: one HWND owned by one C++ object, found again from the
// handle so that a parent can hand its children's notifications to them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace gui {

class Font;

// Place and size in the parent's client coordinates (a form's: on the screen, outer size).
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// How a container lays a child out when it is resized: top and bottom first, then client.
enum class Align { None, Top, Bottom, Client };

class Window {
  public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND handle() const { return hwnd_; }
    int id() const;

    void setText(const std::string& text);
    std::string text() const;
    virtual void setBounds(const Bounds& bounds);
    Bounds bounds() const;
    bool visible() const;
    void setEnabled(bool enabled);
    bool focused() const;
    void setFont(const Font& font);

    Align align() const { return align_; }
    void setAlign(Align align) { align_ = align; }

    // Notifications that arrive at the parent on behalf of this window.
    virtual void onCommand(WORD /*code*/) {}
    virtual bool onNotify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    // A keyboard-navigation key pressed on this window or a window inside it; true = handled.
    virtual bool onNavigationKey(WORD /*key*/) { return false; }

    // The object that owns hwnd, or null for windows not made by this layer.
    static Window* fromHandle(HWND hwnd);

  protected:
    Window() = default;
    void attach(HWND hwnd);
    void detach();

  private:
    HWND hwnd_ = nullptr;
    Align align_ = Align::None;
};

class Container;

// A window of a class registered by this layer, with its messages handled by the object.
class CustomWindow : public Window {
  protected:
    // Registers the class on first use; background is a system colour index or -1 for none.
    static void registerClass(const char* className, int background, UINT classStyle = 0);
    void create(const char* className, HWND parent, const std::string& text, DWORD style,
                DWORD exStyle, const Bounds& bounds, int id);
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

// A window that holds controls: passes their notifications on and aligns them on resize.
class Container : public CustomWindow {
  public:
    // The font given to controls made on this container (the parent's when none is set).
    const Font* font() const;
    void setContainerFont(const Font* font) { font_ = font; }

    // Called by each child as it is made; the answer tells a radio button to start a group.
    bool addChild(Window& child, bool isRadio);
    void realign();

  protected:
    explicit Container(Container* parent) : parent_(parent) {}
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    Container* parent_;
    const Font* font_ = nullptr;
    std::vector<Window*> children_;
    bool lastChildWasRadio_ = false;
};

// A standard Windows control (EDIT, BUTTON, STATIC, ...) on a container.
class Control : public Window {
  protected:
    Control(Container& parent, const char* className, const std::string& text, DWORD style,
            DWORD exStyle, const Bounds& bounds, int id, bool isRadio = false);
};

}  // namespace gui
