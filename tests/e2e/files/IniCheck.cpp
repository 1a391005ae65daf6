// Compares our INI library with the platform's private-profile services on the same files.
//   ini_check                    runs the case table in the current directory; prints each
//                                difference (and, as notes, files whose bytes differ) and exits
//                                1 when there is any difference
//   ini_check read FILE SEC KEY  prints GetPrivateProfileStringA's value (1024-byte buffer)
//   ini_check write FILE SEC KEY VALUE   WritePrivateProfileStringA
// Texts are code page 932 bytes; a relative FILE is given to the platform with ".\" in front, so
// that both sides use the current directory.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "IniFile.h"

namespace {

struct Operation {
    bool write;
    const char* section;
    const char* key;
    const char* value;  // writes only
};

struct Case {
    const char* name;
    std::string text;  // the file before the operations
    std::vector<Operation> operations;
};

Operation Read(const char* section, const char* key) {
    return {false, section, key, nullptr};
}
Operation Write(const char* section, const char* key, const char* value) {
    return {true, section, key, value};
}

std::vector<Case> Cases() {
    const std::string settings =
        "; settings\r\n[Option]\r\nmenu_wait=300\r\neditor=c:\\表\\e.exe\r\n"
        "\r\n[Lisp]\r\nleft=10\r\n";
    return {
        {"read",
         settings,
         {Read("Option", "menu_wait"), Read("OPTION", "MENU_WAIT"), Read("option", "editor"),
          Read("Lisp", "missing"), Read("Missing", "left")}},
        {"blanks",
         "[Sec]\r\n  key  =  value with blanks  \r\nk2=\t tab\t\r\n",
         {Read("Sec", "key"), Read("Sec", "k2")}},
        {"quotes",
         "[s]\r\nq=\"quoted\"\r\nh=\"half\r\ns='single'\r\n",
         {Read("s", "q"), Read("s", "h"), Read("s", "s")}},
        {"first section wins",
         "[s]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n",
         {Read("s", "k"), Read("s", "j")}},
        {"long value", "[s]\r\nk=" + std::string(1500, 'x') + "\r\n", {Read("s", "k")}},
        {"shift-jis", "[表]\r\nソ=表示\r\n", {Read("表", "ソ"), Write("表", "ソ", "能力")}},
        {"write existing", settings, {Write("Lisp", "left", "20"), Read("Lisp", "left")}},
        {"write other case", settings, {Write("LISP", "LEFT", "20")}},
        {"write new key", settings, {Write("Option", "new_key", "v")}},
        {"write new section", settings, {Write("New", "k", "v")}},
        {"write empty value", settings, {Write("Option", "menu_wait", "")}},
        {"write without final line end", "[s]\r\na=1", {Write("s", "b", "2")}},
        {"write lone LF file", "[s]\na=1\n", {Write("s", "a", "5")}},
        {"comments", "; c\r\n[s]\r\n;k=1\r\nk=2\r\n", {Read("s", "k"), Write("s", "k", "3")}},
        {"write blanks", "[s]\r\nk=1\r\n", {Write("s", "k", "  padded  "), Read("s", "k")}},
        {"write to empty file", "", {Write("s", "k", "v")}},
    };
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string PlatformPath(const std::string& path) {
    const bool relative = path.find_first_of("\\:") == std::string::npos;
    return relative ? ".\\" + path : path;
}

std::string PlatformRead(const std::string& path, const char* section, const char* key) {
    char buffer[1024] = {};
    GetPrivateProfileStringA(section, key, "", buffer, sizeof buffer, PlatformPath(path).c_str());
    return buffer;
}

bool PlatformWrite(const std::string& path, const char* section, const char* key,
                   const char* value) {
    return WritePrivateProfileStringA(section, key, value, PlatformPath(path).c_str()) != 0;
}

// A text as readable bytes for a difference report.
std::string Shown(const std::string& text) {
    std::string shown = "\"";
    for (const unsigned char ch : text) {
        char hex[8];
        if (ch == '\r' || ch == '\n' || ch < 0x20 || ch >= 0x80) {
            std::snprintf(hex, sizeof hex, "\\x%02X", ch);
            shown += hex;
        } else {
            shown += static_cast<char>(ch);
        }
    }
    return shown + "\"";
}

// "a\0b\0\0" -> {"a", "b"}
std::vector<std::string> NulList(const std::vector<char>& buffer) {
    std::vector<std::string> items;
    for (const char* p = buffer.data(); *p != '\0'; p += std::strlen(p) + 1) items.emplace_back(p);
    return items;
}

// Every section, key and value of a file as the platform reads them.
std::string PlatformDump(const std::string& path) {
    const std::string file = PlatformPath(path);
    std::vector<char> sections(65536);
    GetPrivateProfileSectionNamesA(sections.data(), static_cast<DWORD>(sections.size()),
                                   file.c_str());
    std::string dump;
    std::vector<std::string> seen;  // a name listed again (a repeated section) reads the same
    for (const std::string& section : NulList(sections)) {
        if (std::find_if(seen.begin(), seen.end(), [&](const std::string& name) {
                return lstrcmpiA(name.c_str(), section.c_str()) == 0;
            }) != seen.end()) {
            continue;
        }
        seen.push_back(section);
        dump += "[" + section + "]\n";
        std::vector<char> keys(65536);
        GetPrivateProfileStringA(section.c_str(), nullptr, "", keys.data(),
                                 static_cast<DWORD>(keys.size()), file.c_str());
        for (const std::string& key : NulList(keys)) {
            dump += key + "=" + PlatformRead(path, section.c_str(), key.c_str()) + "\n";
        }
    }
    return dump;
}

// The same through our library.
std::string OurDump(const std::string& path) {
    ini::IniFile file;
    file.Load(path);
    std::string dump;
    for (const std::string& section : file.ReadSections()) {
        dump += "[" + section + "]\n";
        for (const std::string& key : file.ReadKeys(section)) {
            dump += key + "=" + file.ReadString(section, key, "") + "\n";
        }
    }
    return dump;
}

// Reads must agree, writes must succeed alike, and afterwards both files must hold the same
// entries for both readers. The bytes of the files are only reported: Wine's services rewrite
// the whole file (blank lines dropped, LF made CR LF, leading blanks of a value dropped), while
// ours keep every other line as it was, as the Windows services do.
int Differences(const Case& c) {
    const std::string platformFile = "platform.ini";
    const std::string ourFile = "ours.ini";
    WriteBytes(platformFile, c.text);
    WriteBytes(ourFile, c.text);
    int differences = 0;
    auto differ = [&](const std::string& what, const std::string& platform,
                      const std::string& ours) {
        if (platform == ours) return;
        ++differences;
        std::printf("DIFF %s: %s\n  platform: %s\n  ours:     %s\n", c.name, what.c_str(),
                    Shown(platform).c_str(), Shown(ours).c_str());
    };
    for (const Operation& op : c.operations) {
        const std::string what =
            std::string(op.write ? "write " : "read ") + op.section + "/" + op.key;
        if (op.write) {
            const bool platform = PlatformWrite(platformFile, op.section, op.key, op.value);
            const bool ours = ini::WriteString(ourFile, op.section, op.key, op.value);
            differ(what + " succeeded", platform ? "yes" : "no", ours ? "yes" : "no");
        } else {
            differ(what, PlatformRead(platformFile, op.section, op.key),
                   ini::ReadString(ourFile, op.section, op.key, ""));
        }
    }
    // The platform keeps written files in a cache; this flushes it.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, PlatformPath(platformFile).c_str());
    const std::string entries = PlatformDump(platformFile);
    differ("entries of our file, platform reader", entries, PlatformDump(ourFile));
    differ("entries of the platform's file, our reader", entries, OurDump(platformFile));
    differ("entries of our file, our reader", entries, OurDump(ourFile));
    const std::string platformBytes = FileBytes(platformFile);
    const std::string ourBytes = FileBytes(ourFile);
    if (platformBytes != ourBytes) {
        std::printf("note %s: the files' bytes differ\n  platform: %s\n  ours:     %s\n", c.name,
                    Shown(platformBytes).c_str(), Shown(ourBytes).c_str());
    }
    DeleteFileA(platformFile.c_str());
    DeleteFileA(ourFile.c_str());
    return differences;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "read") {
        std::fputs(PlatformRead(argv[2], argv[3], argv[4]).c_str(), stdout);
        return 0;
    }
    if (argc == 6 && std::string(argv[1]) == "write") {
        return PlatformWrite(argv[2], argv[3], argv[4], argv[5]) ? 0 : 1;
    }
    if (argc != 1) {
        std::fputs(
            "usage: ini_check | ini_check read FILE SEC KEY | ini_check write FILE SEC KEY VALUE\n",
            stderr);
        return 2;
    }
    int differences = 0;
    for (const Case& c : Cases()) differences += Differences(c);
    std::printf("%d difference(s)\n", differences);
    return differences == 0 ? 0 : 1;
}
