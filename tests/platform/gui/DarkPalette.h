/*
 * Replaces the application's palette with a dark one on construction and puts the saved one back
 * on destruction, so nested objects must end in reverse order of creation.
 */
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

// Colours of a dark desktop theme, in force for the life of the object.
class DarkPalette {
public:
    static constexpr QRgb kText = 0xeeeeee;
    static constexpr QRgb kLink = 0x6ab0ff;

    DarkPalette() : m_saved(QApplication::palette()) {
        // Setting a role without a colour group sets it for all groups, so disabled text is light
        // too.
        QPalette dark;
        const QColor face(0x35, 0x35, 0x35);
        const QColor text = QColor::fromRgb(kText);
        for (auto role : {QPalette::Window, QPalette::Button})
            dark.setColor(role, face);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            dark.setColor(role, text);
        dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(QPalette::Link, QColor::fromRgb(kLink));
        QApplication::setPalette(dark);
    }
    ~DarkPalette() { QApplication::setPalette(m_saved); }
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

private:
    QPalette m_saved;
};
