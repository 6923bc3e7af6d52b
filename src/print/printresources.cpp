// The layouts are resources of the core library, which a static library must register itself.
static void initLayouts() { Q_INIT_RESOURCE(layouts); }

void InitPrintResources()
{
    static bool done = false;
    if (!done) {
        done = true;
        initLayouts();
    }
}
