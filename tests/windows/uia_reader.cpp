// SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader on Windows is told about a window: a UI Automation client, in plain Win32
// and COM so that it depends on nothing of the program it reads. It finds a top-level window by
// its title, walks its UI Automation tree, presses Tab in it and walks it again.
//
//     uia_reader.exe [--raw] [--depth N] [--tabs N] [--timeout SECONDS] TITLE
//
// It prints UTF-8 lines of tab-separated fields, the name last, with backslash, tab and line
// breaks in a name written as \\, \t, \n and \r:
//
//     client com|node                                           which client API it used
//     element DEPTH TYPE-ID TYPE ENABLED OFFSCREEN FOCUSABLE FOCUSED FRAMEWORK NAME
//                                                                   the tree, depth first
//     after-tab N                                                   Tab was pressed N times
//     element …                                                     the tree again
//     focus TYPE-ID TYPE ENABLED OFFSCREEN FOCUSABLE FOCUSED FRAMEWORK NAME
//                                                                   what GetFocusedElement gives
//     error WHAT HRESULT-OR-WORDS                                   a call that failed
//
// The states are 1 or 0, or ? where the provider gave no answer; TYPE is the control type's id
// in short words (button, radio-button, text…); FRAMEWORK is the provider's own word for what
// made the element (Qt's provider says Qt, Windows' proxy of a plain window Win32). The walk
// follows the control view unless --raw asks for the raw one, and goes --depth levels down (0:
// the window alone). --tabs 0 presses no key. It ends with 0 when it found the window and walked
// it, whatever it found inside, 1 when it could not, and 3 when the program stopped answering
// for --timeout seconds (30 unless told).
//
// Windows and a Wine with a COM client are read through IUIAutomation. Wine 8 has none
// (CUIAutomation is not registered and uiautomationcore's DllGetClassObject is a stub), so there
// the client falls back to the flat node functions the COM client is built on; with them Wine 8
// reads the window's own element from the program's provider, but takes only the raw view's
// condition for a navigation, and its first step to a child deadlocks the program for good: the
// main thread, answering the step, waits on Wine's provider thread, which asks the child for its
// runtime id and never returns (as Wine's trace shows), so the main thread answers nothing more.
//
// Debian's mingw-w64 (10.0) declares only the identifiers of UI Automation, not its client
// interfaces, so the few of their methods used here are declared below in their vtable order;
// the slots this client never calls are placeholders (every method of the x64 ABI is called alike).

#include <windows.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>

namespace {

// Debian 12's mingw-w64 header for these functions does not compile as C++.
DECLARE_HANDLE(HUIANODE);

// {ff48dba4-60ef-4201-aa87-54103eef594e}
const CLSID clsidCUIAutomation = {0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
// {30cbe57d-d9d0-452a-ab13-7ac5ac4825ee}
const IID iidIUIAutomation = {0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};

constexpr long controlTypeProperty = 30003;
constexpr long nameProperty = 30005;
constexpr long hasKeyboardFocusProperty = 30008;
constexpr long isKeyboardFocusableProperty = 30009;
constexpr long isEnabledProperty = 30010;
constexpr long isControlElementProperty = 30016;
constexpr long isOffscreenProperty = 30022;
constexpr long frameworkIdProperty = 30024;

struct Element : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst(void *, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(void *, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(void *, void *, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(void *, void *, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(long propertyId, VARIANT *value) = 0;
};

struct TreeWalker : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetParentElement(Element *, Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFirstChildElement(Element *element, Element **first) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLastChildElement(Element *, Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNextSiblingElement(Element *element, Element **next) = 0;
};

struct Automation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements(void *, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(void *, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement(Element **root) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window, Element **element) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPoint(POINT, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(Element **element) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache(void *, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache(POINT, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewWalker(TreeWalker **walker) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewWalker(TreeWalker **walker) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewWalker(TreeWalker **walker) = 0;
};

// Releases a COM pointer when it goes out of scope.
template <class T> class Held {
public:
    Held() = default;
    explicit Held(T *pointer) : pointer_(pointer) {}
    ~Held() { reset(); }
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    void reset()
    {
        if (pointer_)
            pointer_->Release();
        pointer_ = nullptr;
    }
    T **out()
    {
        reset();
        return &pointer_;
    }
    T *get() const { return pointer_; }
    T *operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

private:
    T *pointer_ = nullptr;
};

void print(const std::wstring &line)
{
    const std::wstring withEnd = line + L'\n';
    const int size = WideCharToMultiByte(CP_UTF8, 0, withEnd.data(), int(withEnd.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, withEnd.data(), int(withEnd.size()), utf8.data(), size, nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

void printError(const wchar_t *what, HRESULT result)
{
    wchar_t code[16];
    std::swprintf(code, 16, L"0x%08lx", static_cast<unsigned long>(result));
    print(std::wstring(L"error\t") + what + L'\t' + code);
}

const wchar_t *controlTypeName(long id)
{
    static const wchar_t *const names[] = {
        L"button",    L"calendar",   L"check-box", L"combo-box",    L"edit",       L"hyperlink",   L"image",
        L"list-item", L"list",       L"menu",      L"menu-bar",     L"menu-item",  L"progress-bar", L"radio-button",
        L"scroll-bar", L"slider",    L"spinner",   L"status-bar",   L"tab",        L"tab-item",    L"text",
        L"tool-bar",  L"tool-tip",   L"tree",      L"tree-item",    L"custom",     L"group",       L"thumb",
        L"data-grid", L"data-item",  L"document",  L"split-button", L"window",     L"pane",        L"header",
        L"header-item", L"table",    L"title-bar", L"separator",    L"semantic-zoom", L"app-bar"};
    const long index = id - 50000;
    if (index >= 0 && index < long(sizeof names / sizeof names[0]))
        return names[index];
    return L"unknown";
}

std::wstring escaped(const std::wstring &text)
{
    std::wstring out;
    for (const wchar_t c : text) {
        switch (c) {
        case L'\\': out += L"\\\\"; break;
        case L'\t': out += L"\\t"; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// One element of the tree, whichever of the two client APIs reached it.
class Node {
public:
    virtual ~Node() = default;
    // The property as the provider gives it: empty, or of another type than the property's, where
    // the provider does not know it. The caller clears it.
    virtual VARIANT property(long id) const = 0;
    virtual std::unique_ptr<Node> firstChild() const = 0;
    virtual std::unique_ptr<Node> nextSibling() const = 0;
};

// Through IUIAutomation, as Windows' own screen readers go. A node holds a reference to its
// element and one to the walker.
class ComNode : public Node {
public:
    ComNode(Element *element, TreeWalker *walker) : element_(element), walker_(walker) { walker->AddRef(); }
    VARIANT property(long id) const override
    {
        VARIANT value;
        VariantInit(&value);
        element_->GetCurrentPropertyValue(id, &value);
        return value;
    }
    std::unique_ptr<Node> firstChild() const override { return step(&TreeWalker::GetFirstChildElement, L"GetFirstChildElement"); }
    std::unique_ptr<Node> nextSibling() const override { return step(&TreeWalker::GetNextSiblingElement, L"GetNextSiblingElement"); }

private:
    std::unique_ptr<Node> step(HRESULT (STDMETHODCALLTYPE TreeWalker::*move)(Element *, Element **), const wchar_t *what) const
    {
        Element *found = nullptr;
        const HRESULT result = (walker_.get()->*move)(element_.get(), &found);
        if (FAILED(result))
            printError(what, result);
        if (!found)
            return nullptr;
        return std::make_unique<ComNode>(found, walker_.get());
    }

    Held<Element> element_;
    Held<TreeWalker> walker_;
};

// Through the flat functions of uiautomationcore.dll that the COM client is built on. Wine 8
// has these but not the COM client (its DllGetClassObject is a stub); Windows has both. The
// functions are looked up at run time, as mingw-w64 ships no import library for the DLL.
enum ConditionKind { trueCondition = 0, propertyCondition = 2, notCondition = 5 };
struct Condition {
    ConditionKind kind;
};
struct PropertyCondition {
    ConditionKind kind;
    long property;
    VARIANT value;
    int flags;
};
struct NotCondition {
    ConditionKind kind;
    void *inner;
};
struct CacheRequest {
    void *viewCondition;
    int scope;  // TreeScope
    long *properties;
    int propertyCount;
    long *patterns;
    int patternCount;
    int mode;  // AutomationElementMode
};

struct NodeApi {
    HRESULT(WINAPI *fromHandle)(HWND, HUIANODE *) = nullptr;
    HRESULT(WINAPI *propertyValue)(HUIANODE, long, VARIANT *) = nullptr;
    HRESULT(WINAPI *navigate)(HUIANODE, int, void *, CacheRequest *, SAFEARRAY **, BSTR *) = nullptr;
    HRESULT(WINAPI *nodeFromVariant)(VARIANT *, HUIANODE *) = nullptr;
    BOOL(WINAPI *release)(HUIANODE) = nullptr;
    void *view = nullptr;  // the condition a navigation follows

    template <class Function> static void lookUp(HMODULE module, const char *name, Function &function)
    {
        function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    }

    bool load()
    {
        const HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
        if (!core)
            return false;
        lookUp(core, "UiaNodeFromHandle", fromHandle);
        lookUp(core, "UiaGetPropertyValue", propertyValue);
        lookUp(core, "UiaNavigate", navigate);
        lookUp(core, "UiaHUiaNodeFromVariant", nodeFromVariant);
        lookUp(core, "UiaNodeRelease", release);
        return fromHandle && propertyValue && navigate && nodeFromVariant && release;
    }
};

// The view conditions: the raw view takes every element, the control view those that are not
// marked as no control.
Condition rawView{trueCondition};
PropertyCondition notAControl{propertyCondition, isControlElementProperty, {}, 0};
NotCondition controlView{notCondition, &notAControl};

// The window's node is released as UiaNodeFromHandle gave it; a node found by a navigation is
// held by the VARIANT the navigation put it in.
class FlatNode : public Node {
public:
    FlatNode(const NodeApi &api, HUIANODE node, VARIANT holder = {}) : api_(api), node_(node), holder_(holder) {}
    ~FlatNode() override
    {
        if (holder_.vt == VT_EMPTY)
            api_.release(node_);
        else
            VariantClear(&holder_);
    }
    FlatNode(const FlatNode &) = delete;
    FlatNode &operator=(const FlatNode &) = delete;
    VARIANT property(long id) const override
    {
        VARIANT value;
        VariantInit(&value);
        api_.propertyValue(node_, id, &value);
        return value;
    }
    std::unique_ptr<Node> firstChild() const override { return step(NavigateDirection_FirstChild); }
    std::unique_ptr<Node> nextSibling() const override { return step(NavigateDirection_NextSibling); }

private:
    std::unique_ptr<Node> step(int direction) const
    {
        CacheRequest request{api_.view, 1 /* the element alone */, nullptr, 0, nullptr, 0, 1 /* full */};
        SAFEARRAY *data = nullptr;
        BSTR structure = nullptr;
        HRESULT result = api_.navigate(node_, direction, api_.view, &request, &data, &structure);
        SysFreeString(structure);
        if (FAILED(result))
            printError(L"UiaNavigate", result);
        if (!data)
            return nullptr;
        // One row, the element found, whose first column is its node; the copy of that cell
        // holds a reference of its own.
        std::unique_ptr<Node> found;
        LONG index[2] = {0, 0};
        VARIANT cell;
        VariantInit(&cell);
        HUIANODE node = nullptr;
        if (FAILED(result = SafeArrayGetElement(data, index, &cell)) || FAILED(result = api_.nodeFromVariant(&cell, &node)) || !node) {
            printError(L"UiaNavigate's node", result);
            VariantClear(&cell);
        } else
            found = std::make_unique<FlatNode>(api_, node, cell);
        SafeArrayDestroy(data);
        return found;
    }

    const NodeApi &api_;
    HUIANODE node_;
    VARIANT holder_;
};

std::wstring boolean(const Node &node, long property)
{
    VARIANT value = node.property(property);
    std::wstring text = L"?";
    if (value.vt == VT_BOOL)
        text = value.boolVal ? L"1" : L"0";
    VariantClear(&value);
    return text;
}

std::wstring text(const Node &node, long property)
{
    VARIANT value = node.property(property);
    std::wstring text;
    if (value.vt == VT_BSTR && value.bstrVal)
        text.assign(value.bstrVal, SysStringLen(value.bstrVal));
    VariantClear(&value);
    return escaped(text);
}

std::wstring describe(const Node &node)
{
    VARIANT value = node.property(controlTypeProperty);
    const long type = value.vt == VT_I4 ? value.lVal : 0;
    VariantClear(&value);
    return std::to_wstring(type) + L'\t' + controlTypeName(type) + L'\t' + boolean(node, isEnabledProperty) + L'\t' +
           boolean(node, isOffscreenProperty) + L'\t' + boolean(node, isKeyboardFocusableProperty) + L'\t' +
           boolean(node, hasKeyboardFocusProperty) + L'\t' + text(node, frameworkIdProperty) + L'\t' +
           text(node, nameProperty);
}

// A provider that loops back on itself must not hang the client: the walk stops this deep, or
// at the depth asked for.
int deepest = 32;

void walk(const Node &node, int depth)
{
    print(L"element\t" + std::to_wstring(depth) + L'\t' + describe(node));
    if (depth >= deepest)
        return;
    for (std::unique_ptr<Node> child = node.firstChild(); child; child = child->nextSibling())
        walk(*child, depth + 1);
}

// A call into the program that never returns (Wine 8 deadlocks the program on the first step
// into the tree) ends the client after this long, so that what it found so far is read.
DWORD WINAPI watchdog(void *seconds)
{
    Sleep(DWORD(reinterpret_cast<INT_PTR>(seconds)) * 1000);
    print(L"error\ttimeout\tthe program did not answer");
    ExitProcess(3);
}

// The window may still be starting: it is waited for, a few seconds at most.
HWND findWindow(const std::wstring &title)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (HWND window = FindWindowW(nullptr, title.c_str()))
            return window;
        Sleep(100);
    }
    return nullptr;
}

// Under Wine the first question to a program that has just shown its window may find its
// provider not there yet (UIA_E_ELEMENTNOTAVAILABLE): it is asked again for a few seconds.
template <class Call> HRESULT untilAnswered(Call call)
{
    HRESULT result = call();
    for (int attempt = 0; FAILED(result) && attempt < 20; ++attempt) {
        Sleep(250);
        result = call();
    }
    return result;
}

void pressTab(HWND window)
{
    SetForegroundWindow(window);
    INPUT keys[2] = {};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = VK_TAB;
    keys[0].ki.wScan = WORD(MapVirtualKeyW(VK_TAB, MAPVK_VK_TO_VSC));
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    if (SendInput(2, keys, sizeof(INPUT)) != 2)
        printError(L"SendInput", HRESULT_FROM_WIN32(GetLastError()));
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    bool raw = false;
    int tabs = 1;
    int seconds = 30;
    std::wstring title;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (argument == L"--raw")
            raw = true;
        else if (argument == L"--tabs" && i + 1 < argc)
            tabs = _wtoi(argv[++i]);
        else if (argument == L"--depth" && i + 1 < argc)
            deepest = _wtoi(argv[++i]);
        else if (argument == L"--timeout" && i + 1 < argc)
            seconds = _wtoi(argv[++i]);
        else
            title = argument;
    }
    if (title.empty()) {
        std::fputs("usage: uia_reader [--raw] [--depth N] [--tabs N] [--timeout SECONDS] TITLE\n", stderr);
        return 2;
    }
    HWND window = findWindow(title);
    if (!window) {
        print(L"error\tFindWindow\tno window titled " + escaped(title));
        return 1;
    }

    CloseHandle(CreateThread(nullptr, 0, watchdog, reinterpret_cast<void *>(INT_PTR(seconds)), 0, nullptr));

    HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(result)) {
        printError(L"CoInitializeEx", result);
        return 1;
    }
    int status = 1;
    {
        Held<Automation> automation;
        Held<TreeWalker> walker;
        NodeApi api;
        std::unique_ptr<Node> top;
        result = CoCreateInstance(clsidCUIAutomation, nullptr, CLSCTX_INPROC_SERVER, iidIUIAutomation,
                                  reinterpret_cast<void **>(automation.out()));
        if (SUCCEEDED(result)) {
            print(L"client\tcom");
            Element *element = nullptr;
            if (FAILED(result = raw ? automation->get_RawViewWalker(walker.out()) : automation->get_ControlViewWalker(walker.out())) ||
                !walker)
                printError(raw ? L"RawViewWalker" : L"ControlViewWalker", result);
            else if (FAILED(result = untilAnswered([&] { return automation->ElementFromHandle(window, &element); })) || !element)
                printError(L"ElementFromHandle", result);
            else
                top = std::make_unique<ComNode>(element, walker.get());
        } else {
            printError(L"CoCreateInstance", result);
            HUIANODE node = nullptr;
            notAControl.value.vt = VT_BOOL;
            notAControl.value.boolVal = VARIANT_FALSE;
            api.view = raw ? static_cast<void *>(&rawView) : static_cast<void *>(&controlView);
            if (!api.load())
                print(L"error\tuiautomationcore.dll\tno UiaNodeFromHandle, UiaNavigate or UiaGetPropertyValue");
            else {
                print(L"client\tnode");
                if (FAILED(result = untilAnswered([&] { return api.fromHandle(window, &node); })) || !node)
                    printError(L"UiaNodeFromHandle", result);
                else
                    top = std::make_unique<FlatNode>(api, node);
            }
        }
        if (top) {
            walk(*top, 0);
            if (tabs > 0) {
                for (int i = 0; i < tabs; ++i) {
                    pressTab(window);
                    Sleep(300);
                }
                // Qt moves the focus when it handles the key, after SendInput has returned.
                Sleep(700);
                print(L"after-tab\t" + std::to_wstring(tabs));
                walk(*top, 0);
                // Wine 8's UiaNodeFromFocus is a stub that ends the process, so the focus is asked
                // of the COM client alone; the walk above shows it either way.
                if (!automation)
                    print(L"error\tGetFocusedElement\tno COM client");
                else {
                    Element *focused = nullptr;
                    if (FAILED(result = automation->GetFocusedElement(&focused)) || !focused)
                        printError(L"GetFocusedElement", result);
                    else
                        print(L"focus\t" + describe(ComNode(focused, walker.get())));
                }
            }
            status = 0;
        }
    }
    CoUninitialize();
    return status;
}
