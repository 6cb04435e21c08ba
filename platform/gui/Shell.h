#pragma once

// Message boxes, the save-file dialog and the desktop's "open". Tests replace all three
// with recorders so that they never block on a modal box or start a program.

#include <functional>
#include <string>

namespace zavrilon {

class Window;

// A modal box with the text and an OK button.
void MessageBox(const std::string& text);
// The same with one of the layer's prompts (kPromptNotANumber).
void MessageBoxPrompt(int promptId);
std::string PromptText(int promptId);

// Save-dialog flags.
constexpr unsigned kOfnOverwritePrompt = 0x00000002u;
constexpr unsigned kOfnHideReadOnly = 0x00000004u;
constexpr unsigned kOfnExplorer = 0x00080000u;

struct SaveFileRequest {
    std::string defaultExtension; // "html" or "*.html"
    std::string initialName;
    unsigned flags = 0;
    // "Name|patterns|Name|patterns||", patterns separated by ';'.
    std::string filter;
};

// Asks for a path to save to; true with the full path when the user chose one.
bool SaveFileDialog(const SaveFileRequest& request, Window* parent, std::string& path);

// Opens a file (path, relative to the current directory unless absolute) or an address
// (with a scheme, such as https:) with the desktop's default program. The path or address
// is handed over as one argument, never through a shell command line. False when nothing
// could be asked to open it.
bool ShellOpen(const std::string& fileOrAddress);

// Test seams: while set, these receive the calls instead of the real boxes and desktop.
struct ShellRecorders {
    std::function<void(const std::string& text)> messageBox;
    std::function<bool(const SaveFileRequest&, std::string& path)> saveFile;
    std::function<bool(const std::string& fileOrAddress)> open;
};
void SetShellRecorders(ShellRecorders recorders);
void ClearShellRecorders();

} // namespace zavrilon
