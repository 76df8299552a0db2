#pragma once

#include <functional>
#include <string>

class Dialogs;

// What a binder panel needs of the window that holds it: the error guard for
// its handlers, the questions, the Modified flag, propagation to every voice
// pack and the refresh of the other pages. A plain interface rather than
// signals: an error raised in a refresh must reach the panel's own guard,
// and exceptions may not cross a signal connection.
class PanelHost
{
public:
    virtual ~PanelHost() = default;

    // Runs one user action: an error it raises is shown in an error box and
    // the program goes on.
    virtual void guarded(const std::function<void()>& action) = 0;
    virtual Dialogs& dialogs() = 0;
    // Asks whether a key that means something else may be taken; the
    // question shows what it means, without any admin login password.
    virtual bool confirmKeyInUse(const std::string& key, const std::string& previousUse) = 0;
    virtual void SetModified(bool value) = 0;
    // Whether the user configuration file is still being loaded: bindings
    // put on the pages then are no edits.
    virtual bool isLoading() const = 0;

    // Propagation to every voice pack's voice map file, each as its option says.
    virtual void PropagateCTFBinding(const std::string& key, const std::string& mapping) = 0;
    virtual void PropagateMessageBinding(const std::string& key, const std::string& mapping) = 0;
    virtual void PropagateMessageRemoval(const std::string& key, const std::string& mapping) = 0;

    // What a panel's flows refresh once they took a key that meant something
    // else, and once they cleared a binding.
    virtual void RefreshAfterKeyTaken() = 0;
    virtual void RefreshAfterKeyCleared() = 0;

protected:
    PanelHost() = default;
    PanelHost(const PanelHost&) = default;
    PanelHost& operator=(const PanelHost&) = default;
};
