"""Takes the pictures of the README: Revorur's managers and a live panel, the Ruzidavidez
wizard and a generated file. Run by scripts/screenshots inside Xvfb and an AT-SPI bus."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y_drive import app, cell, choose, choose_in, click, click_at, find, keys, named, shot, showing  # noqa: E402

out = sys.argv[1]
programs = sys.argv[2]


def picture(name):
    shot(os.path.join(out, name + ".png"))
    print("  " + name + ".png")


def revorur():
    proc = subprocess.Popen([os.path.join(programs, "Revorur")])
    window = app("Revorur")
    time.sleep(3)  # the welcome splash
    picture("device-manager")

    click_at(cell(window, "Virtual Device"))
    click(window, "Test Panel")
    panel = named(window, "TestPanel: Virtual Device", "dialog")
    click(panel, "Start")
    time.sleep(2.5)
    picture("live-panel")
    click(panel, "Stop")
    click(panel, "Close")

    click(window, "Task Manager")
    click_at(cell(window, "TestSignal"))
    click(window, "Generate C reference code")
    time.sleep(1.5)
    picture("task-manager-code")
    keys("Escape")

    click(window, "Softeare Maintenance")
    click_at(cell(window, "Software Manager"))
    picture("software-manager")
    proc.terminate()
    proc.wait(10)


def ruzidavidez():
    proc = subprocess.Popen([os.path.join(programs, "Ruzidavidez"), "1"])
    window = app("Ruzidavidez")
    sheet = named(window, "Viruveza Configuration", "dialog")
    named(sheet, "Code file name:", "text").queryEditableText().setTextContents("E430Scan")
    named(sheet, "Location:", "text").queryEditableText().setTextContents(out + "/")
    cards = find(sheet, lambda a: a.getRoleName() == "combo box" and showing(a) and a.name.startswith("DAQE"))
    choose_in(cards, "DAQE430")
    choose_in(named(sheet, "Operation:", "list"), "Continuous AI")
    picture("wizard")
    click(sheet, "Next >")
    click(sheet, "Multi-channels", "radio button")
    click(sheet, "Channels Setting...")
    channels = named(window, "Channel setting", "dialog")
    table = named(channels, "AD channels", "list")
    for row in (1, 2, 3):
        click_at(table[row])
        choose(channels, "En/Disable", "Enable")
    click(channels, "Apply")
    click_at(named(sheet, "Sampling interval :", "text"))
    keys("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "60", "100"], check=False)
    picture("wizard-e400-page")
    click(sheet, "Finish")
    time.sleep(1.5)
    picture("generated-file")
    proc.terminate()
    proc.wait(10)
    os.remove(os.path.join(out, "E430Scan.txt"))


revorur()
ruzidavidez()
