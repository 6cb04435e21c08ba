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

// A picture's size in pixels that the save dialog offers beside the name, within its
// bounds; the dialog writes the choice back.
struct PictureSizeChoice {
    int width = 0;
    int height = 0;
    int minimum = 1;
    int maximum = 8000;
};

struct SaveFileRequest {
    std::string defaultExtension; // "html" or "*.html"
    std::string initialName;
    unsigned flags = 0;
    // "Name|patterns|Name|patterns||", patterns separated by ';'.
    std::string filter;
    // The file type shown first, counted from 0 in filter.
    int initialFilter = 0;
    // When set, the dialog asks for the picture's size too.
    PictureSizeChoice* pictureSize = nullptr;
};

// Asks for a path to save to; true with the full path when the user chose one. When
// chosenFilter is given it receives the file type the user left chosen; the default
// extension follows that type's first pattern.
bool SaveFileDialog(const SaveFileRequest& request, Window* parent, std::string& path,
                    int* chosenFilter = nullptr);

// Opens a local file with the desktop's default program, which the desktop picks by the
// file's contents and name. The file goes over as a file URL of its absolute path (a path
// is relative to the current folder unless absolute), whatever its name looks like, and
// never through a shell command line. False when it is not a regular file or nothing could
// be asked to open it.
bool ShellOpenFile(const std::string& path);
// The absolute form of a local path (relative to the current folder), for the user to read.
std::string AbsoluteFilePath(const std::string& path);
// Opens an address (https:...) with the desktop's browser; false when nothing could be asked.
bool ShellOpenAddress(const std::string& address);

// Test seams: while set, these receive the calls instead of the real boxes and desktop.
struct ShellRecorders {
    std::function<void(const std::string& text)> messageBox;
    std::function<bool(const SaveFileRequest&, std::string& path)> saveFile;
    // The file type the user picks in the save dialog; without it the initial one.
    std::function<int(const SaveFileRequest&)> chosenFilter;
    // Receives the URL that would go to the desktop.
    std::function<bool(const std::string& url)> open;
};
void SetShellRecorders(ShellRecorders recorders);
void ClearShellRecorders();

} // namespace zavrilon
